/*
 * Presses, releases and disables a button through injected input and reads back drawn pixels, so
 * that the squash, the spring and the greying are checked in the picture itself.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/render_fixture.h"

namespace {

constexpr Color kSky = Color::Hex(0x87ceeb), kCoral = Color::Hex(0xff5d73);

class ButtonDrawing : public RenderFixture {};

// The three differences are summed, so they share the 0.08; alpha is not compared.
bool Near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.08f; }

TEST_F(ButtonDrawing, ARealPressShowsTheButtonSquashedAndTheReleaseSpringsItBack) {
    Input::Install();
    GameObject::Create("Camera").Add<Camera>().SetBackgroundColor(kSky);
    GameObject& root = GameObject::CreateRect("Canvas");
    Canvas& canvas = root.Add<Canvas>();
    GameObject& object = GameObject::CreateRect("Play", root);
    object.rect()->SetSizeDelta({400, 400});
    object.Add<Image>().SetColor(kCoral);
    Button& button = object.Add<Button>();
    Step();

    // Counted from the bottom of the screen, while pixel rows count from the top, hence the flip
    // of y below.
    const Vec2 middle = canvas.WorldToScreen(object.rect()->worldBounds().center());
    // Half the 400-unit side in pixels. At a scale factor of 1 the probe sits 190 from the middle,
    // between the squashed edge at 180 and the resting one at 200.
    const float half = 200 * canvas.scaleFactor();
    // Just inside the resting edge, and outside it once squashed to 0.9.
    const int x = int(middle.x + half * 0.95f), y = int(Screen::size().y - middle.y);
    EXPECT_TRUE(Near(Draw().Pixel(x, y), kCoral));

    Input::InjectDown(0, middle);
    Step(0.2f);
    EXPECT_TRUE(Near(Draw().Pixel(x, y), kSky)) << "squashed under the finger";
    Input::InjectUp(0);
    Step(0.5f);
    EXPECT_TRUE(Near(Draw().Pixel(x, y), kCoral)) << "sprung back";

    button.SetInteractable(false);
    Step(0.3f);
    // Coral has far more red than green, so near-equal channels show the tint.
    const Color grey = Draw().Pixel(int(middle.x), y);
    EXPECT_NEAR(grey.r, grey.g, 0.08f) << "a button that cannot be used greys";
}

}  // namespace

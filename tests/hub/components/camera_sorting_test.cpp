#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "hub/components/hub_components.h"
#include "support/render_fixture.h"

namespace {

class CameraSortingTest : public RenderFixture {
protected:
    // Two squares of one unit on the same plane, the second half a unit higher and made later, so that by distance
    // alone it would be drawn over the first.
    void Build() {
        for (const auto& [name, y, color] : {std::tuple{"Low", -0.25f, Color(0, 0, 1, 1)},
                                             std::tuple{"High", 0.25f, Color(1, 0, 0, 1)}}) {
            auto texture = Texture::Create(4, 4);
            for (int py = 0; py < 4; ++py) {
                for (int px = 0; px < 4; ++px) texture->SetPixel(px, py, color);
            }
            auto& object = GameObject::Create(name);
            object.transform().SetPosition({0, y, 0});
            object.Add<SpriteRenderer>().sprite = Sprite::Create(texture, {Vec2(0), Vec2(4)}, Vec2(0.5f), 4, Vec4(0));
        }
    }
    static Color Middle() { return Draw().Pixel(160, 90); }
};

TEST_F(CameraSortingTest, LowerSpritesAreDrawnInFront) {
    Build();
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(2);
    EXPECT_GT(Middle().r, 0.9f);

    eye.Add<Hub::CameraSorting>();
    EXPECT_GT(Middle().b, 0.9f);
    EXPECT_LT(Middle().r, 0.1f);
}

}  // namespace

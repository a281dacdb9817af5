/*
 * Builds small scenes from YAML and works them with taps and swipes, to check that content can
 * fill fields, point at other objects and wire actions purely by name. SetUp registers the
 * component types before a scene names them, and Build parses the text and wakes the objects. The
 * tests then look at the outcome, a hit count or a camera position, and not at the fields
 * themselves.
 */
#include <gtest/gtest.h>

#include "core/toolkit/camera_drag_controller.h"
#include "core/toolkit/inert.h"
#include "core/toolkit/single_click.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/pointer_fixture.h"

namespace {

// A target for an action named in content. The count is static, so a test reads it without finding
// the component.
class Tally : public Component {
public:
    static inline int hits = 0;
    void Hit() { ++hits; }
    void Bind(Fields& fields) override { ACTIONS(Hit); }
};

/// The toolkit as a scene authors it, by the names that content uses.
class ToolkitSceneTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // The count outlives each test's objects, so it has to be set back here.
        Tally::hits = 0;
        Registry::Add<Tally>("Tally");
        Registry::Add<Camera>("Camera");
        Registry::Add<BoxCollider2D>("BoxCollider2D");
        Registry::Add<Graphic>("Graphic");
        Registry::Add<Button>("Button");
        Registry::Add<Fernwick::CameraDragController>("CameraDragController");
        Registry::Add<Fernwick::SingleClick>("SingleClick");
        Registry::Add<Fernwick::DisableAnalytics>("DisableAnalytics");
        Registry::Add<MeshSpriteSorting>("MeshSpriteSorting");
    }
    // The parsed scene is kept in the fixture and so outlives the builder that reads it.
    void Build(const std::string& yaml, GameObject& parent) {
        m_data = Data::ParseYaml(yaml, "toolkit.scene.yaml");
        SceneBuilder(m_data, parent).Wake();
    }

private:
    Data m_data;
};

// The first action names no target, as SingleClick sits on Go itself, while the second names
// another object.
TEST_F(ToolkitSceneTest, ADebouncedButtonWiredInContentCountsABurstOnce) {
    Build(R"(
- name: Go
  rect: {anchorMin: [0, 0], anchorMax: [0, 0], sizeDelta: [150, 150], anchoredPosition: [640, 360]}
  components:
    Graphic: {}
    Button: {onClick: [{action: OnInteraction}, {target: Counter, action: Hit}]}
    SingleClick: {delayEnable: 1}
    DisableAnalytics: {}
    MeshSpriteSorting: {m_sortingOrder: 5, m_sortingLayer: Front}
- name: Counter
  components: {Tally: {}}
)",
          canvas->gameObject());
    const Vec2 pixel = PixelOf(*canvas->gameObject().Find("Go"));
    Tap(pixel);
    Tap(pixel);
    // The third tap comes 0.3 seconds after the burst, well inside the one-second delay; the full
    // second after it runs the delay out.
    Step(0.3f);
    Tap(pixel);
    EXPECT_EQ(Tally::hits, 1);
    Step(1);
    Tap(pixel);
    EXPECT_EQ(Tally::hits, 2);
}

TEST_F(ToolkitSceneTest, TheCameraDragTakesItsCameraBoundsAndAxesFromTheScene) {
    Build(R"(
- name: Eye
  position: [0, 0, -10]
  components: {Camera: {}}
- name: Area
  components: {BoxCollider2D: {size: [40, 40]}}
- name: Dragger
  components:
    CameraDragController: {_camera: Eye, _boxColliderBounds: Area, _dragY: false}
)",
          World::sceneRoot());
    Camera& camera = *World::sceneRoot().Find("Eye")->Get<Camera>();
    camera.SetOrthographic(true);
    // Window pixels for one world unit: the view is twice the orthographic size high, so a height
    // of 720 and a size of 5 would give 72.
    const float unit = Screen::size().y / (2 * camera.orthographicSize());
    const Vec2 start = Screen::size() * 0.5f;
    // Three units left and three down move the camera three right and, with _dragY off, not at all
    // in height.
    Swipe(start, start - Vec2(3, 3) * unit, 3);
    EXPECT_NEAR(camera.transform().position().x, 3, 1e-3f);
    EXPECT_EQ(camera.transform().position().y, 0);
}

}  // namespace

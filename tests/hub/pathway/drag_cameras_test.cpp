/*
 * Drives two pan components with injected touches in one small scene and checks where each comes
 * to rest. PathwayMenuCameraController moves the camera within bounds and answers a finger only
 * after EnableDrag, while DragCamera moves its own layer and is given neither bounds nor that
 * call. Both share one camera and one blocking mask. Drag turns a gesture into input events with a
 * frame after each, and a listener on Event_CameraMoved lets the tests count events as well as
 * read positions.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "hub/pathway/drag_cameras.h"
#include "support/world_fixture.h"

using namespace Hub;

namespace {

class PositionsHeard : public Component {
public:
    std::vector<Vec3> positions;
    void Heard(Vec3 at) { positions.push_back(at); }
};

// An orthographic camera of size 3.375 at 1280x720 sees 12 units across: a half width of 6. A box on the
// "Blocking" layer stands at the screen's left quarter.
class DragCameraTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        Screen::SetSize({1280, 720});
        Input::Reset();
        Input::Install();
        auto source = std::make_shared<Template>();
        source->data = Data::ParseYaml(R"(
name: Scene
children:
  - name: Camera
    position: [0, 0, -10]
    components: {Camera: {orthographic: true, orthographicSize: 3.375}}
  - name: Rig
    components:
      PathwayMenuCameraController: {sceneCamera: Camera, blockingLayerMasks: [Blocking]}
  - name: Layer
    components: {DragCamera: {_sceneCamera: Camera, _targetDragLayerZOffset: 0, _blockingLayerMasks: [Blocking]}}
  - name: Wall
    layer: Blocking
    position: [-3, 0, 0]
    components: {BoxCollider: {size: [2, 2, 2]}}
)",
                                       "test.template.yaml");
        m_scene = Instantiate(source);
        m_camera = m_scene->Find("Camera")->Get<Camera>();
        m_rig = m_scene->Find("Rig")->Get<PathwayMenuCameraController>();
        m_drag = m_scene->Find("Layer")->Get<DragCamera>();
        m_heard = &GameObject::Create("Heard").Add<PositionsHeard>();
        m_rig->Event_CameraMoved.Add(m_heard, &PositionsHeard::Heard);
    }
    void TearDown() override {
        Input::Reset();
        WorldFixture::TearDown();
    }
    float CameraX() const { return m_camera->transform().position().x; }
    // The moves land at sixths of the way and the last falls exactly on `to`; from 960 to 640 the
    // first is at about 906.7. The frame after each event lets the components see the gesture grow
    // instead of jump.
    static void Drag(Vec2 from, Vec2 to) {
        Input::InjectDown(0, from);
        Step();
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMove(0, Lerp(from, to, float(i) / 6));
            Step();
        }
        Input::InjectUp(0);
        Step();
    }

    Ref<GameObject> m_scene;
    Ref<Camera> m_camera;
    Ref<PathwayMenuCameraController> m_rig;
    Ref<DragCamera> m_drag;
    PositionsHeard* m_heard = nullptr;
};

TEST_F(DragCameraTest, TheRightBoundStopsHalfAViewShortAndNeverPassesZero) {
    // The kept maximum is the given right edge less the half width of 6: 5 - 6 = -1 is raised to
    // 0, while 20 - 6 = 14 stands.
    m_rig->SetBounds(0, 5);
    EXPECT_EQ(m_rig->Bounds().Max, 0);
    m_rig->ManualPan(1, 3);
    EXPECT_EQ(CameraX(), 0);

    m_rig->SetBounds(-2, 20);
    EXPECT_NEAR(m_rig->Bounds().Max, 14, 1e-3f);
    m_rig->ManualPan(1, 100);
    EXPECT_NEAR(CameraX(), 14, 1e-3f);
    m_rig->ManualPanWhilstDraggingBlock(-1, 100);
    EXPECT_NEAR(CameraX(), -2, 1e-3f);

    m_rig->ManuallyMoveCameraTo(4, false, 0);
    EXPECT_NEAR(CameraX(), -2, 1e-3f);
    m_rig->ManuallyMoveCameraTo(4, true, 0);
    EXPECT_EQ(m_camera->transform().position(), Vec3(4, 0, -10));
    // One event in the whole test: the pans and the refused move to 4 raise none.
    ASSERT_EQ(m_heard->positions.size(), 1u);
}

TEST_F(DragCameraTest, ADragPansAgainstTheFingerOnlyOnceEnabledAndEasesToRestWithinBounds) {
    m_rig->SetBounds(0, 20);
    Drag({960, 360}, {640, 360});
    EXPECT_EQ(CameraX(), 0);

    m_rig->EnableDrag(true);
    // A quarter of the screen, times the multiplier of 10, is 2.5 units to the right.
    Drag({960, 360}, {640, 360});
    EXPECT_GT(CameraX(), 0.5f);
    EXPECT_LT(CameraX(), 2.5f);
    EXPECT_FALSE(m_heard->positions.empty());
    // Cleared so that the count after the wait covers the settling alone.
    m_heard->positions.clear();
    Step(3);
    EXPECT_NEAR(CameraX(), 2.5f, 0.06f);
    EXPECT_FALSE(m_rig->moving());
    ASSERT_EQ(m_heard->positions.size(), 1u);

    // Dragging the other way past the left bound holds at it.
    Drag({400, 360}, {1200, 360});
    // 800 pixels are 0.625 of the screen, so 6.25 units left of 2.5 would be -3.75; the bound
    // holds the camera at 0.
    Step(3);
    EXPECT_NEAR(CameraX(), 0, 0.06f);

    m_rig->EnableDrag(false);
    EXPECT_FALSE(m_rig->dragging());
    EXPECT_FALSE(m_rig->moving());
}

TEST_F(DragCameraTest, APressOnABlockingLayerNeverPans) {
    m_rig->SetBounds(0, 20);
    m_rig->EnableDrag(true);
    // The wall, 3 units left of the middle, is at pixel 320.
    Drag({320, 360}, {0, 360});
    // The same gesture begun elsewhere would pan 2.5 units right, well inside the bounds, so a
    // camera still at 0 is the wall's doing.
    Step(1);
    EXPECT_EQ(CameraX(), 0);
    EXPECT_EQ(m_scene->Find("Layer")->transform().position().x, 0);
}

TEST_F(DragCameraTest, TheDraggedLayerFollowsTheFingerAndHoldsNoBounds) {
    // Two fifths of the screen is 4.8 units; the layer moves against the finger, as a camera would.
    Drag({1000, 360}, {488, 360});
    Step(2);
    // 512 of 1280 pixels times the view's 12 units gives 4.8; the controller's multiplier of 10
    // would give 4.
    EXPECT_NEAR(m_scene->Find("Layer")->transform().position().x, 4.8f, 0.06f);
    EXPECT_FALSE(m_drag->moving());
    Log::TakeLines();
}

}  // namespace

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "activities/events/dress_up_fit.h"
#include "activities/events/halloween_dress_up.h"
#include "characters/figure/tallycube2.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

using Halloween::DressUpFit;
using Halloween::DressUpTallycube;
using Halloween::HalloweenDressUp;

/// Window pixels from the top left, as a screenshot has them.
struct Box {
    Vec2 min{1e9f}, max{-1e9f};
    bool empty() const { return max.x < min.x; }
    bool Contains(Vec2 p, float slack = 2) const {
        return p.x >= min.x - slack && p.x <= max.x + slack && p.y >= min.y - slack && p.y <= max.y + slack;
    }
};

/// Where two frames differ (between two columns of pixels, when given): what a piece covers when it is worn.
Box Changed(const Renderer::Frame& a, const Renderer::Frame& b, float left = -1e9f, float right = 1e9f) {
    Box box;
    for (int y = 0; y < a.height; ++y) {
        for (int x = std::max(0, int(std::ceil(left))); x < a.width && float(x) <= right; ++x) {
            const size_t i = (size_t(y) * a.width + x) * 4;
            int most = 0;
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
            if (most < 24) continue;
            box.min = glm::min(box.min, Vec2(x, y));
            box.max = glm::max(box.max, Vec2(x, y));
        }
    }
    return box;
}

/// The dress-up of the real Halloween scene, drawn at one window size, with each friend trying on one piece at a time.
class DressUpLook : public ::testing::TestWithParam<Vec2i> {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-dress-up-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        options.runtime.dataDir = m_folder;
        options.runtime.size = GetParam();
        options.scene = "events_halloween";
        m_game = std::make_unique<Playtest>(options);
        Step(1);
        const auto steps = World::sceneRoot().Find("Steps");
        ASSERT_TRUE(steps);
        // straight to the dress-up, as after the reveal: the welcome's panel is put away
        steps->Get<StateMachine>()->ChangeState(Node(*steps->Find("DressUp")));
        World::sceneRoot().Find("Screen/Intro")->SetActive(false);
        Step(2);
        m_screen = World::Find<HalloweenDressUp>();
        ASSERT_TRUE(m_screen && m_screen->currentTallycube());
        m_camera = World::sceneRoot().Find("DressUp/FriendCamera")->Get<Camera>();
    }
    void TearDown() override {
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    void Step(float seconds) { m_game->Handle("step " + std::to_string(seconds)); }
    /// Draws until the pictures just put on have been decoded and show.
    void Settle() {
        for (int i = 0; i < 8; ++i) {
            Renderer::Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
    Renderer::Frame Look() {
        Renderer::Draw();
        return Renderer::ReadPixels();
    }
    Vec2 OnScreen(Vec3 world) const {
        const Vec3 pixel = m_camera->WorldToScreenPoint(world);
        return {pixel.x, float(GetParam().y) - pixel.y};
    }
    /// A point of the figure, in its own cubes, on the screen.
    Vec2 OnScreen(const Tallycube2& figure, Vec3 local) const {
        return OnScreen(figure.transform().TransformPoint(local));
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("TALLYCUBES_SHOTS");
        if (!folder) return;
        m_game->Handle("shot " + (std::filesystem::path(folder) / (name + "-" + std::to_string(GetParam().x) + "x" +
                                                                   std::to_string(GetParam().y) + ".png"))
                                     .string());
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
    Ref<HalloweenDressUp> m_screen;
    Ref<Camera> m_camera;
};

TEST_P(DressUpLook, EveryPieceSitsOnItsOwnPartOfEveryFriendAndNoHatHidesTheNumberOrTheEyes) {
    for (int id = 0; id < 3; ++id) {
        m_screen->UE_ChangeTallycube(id);
        Step(1);
        const Ref<DressUpTallycube> friendly = m_screen->currentTallycube();
        const auto figure = friendly->gameObject().Find("Holder/Figure")->Get<Tallycube2>();
        ASSERT_TRUE(figure && figure->isReady()) << id;
        const std::string who = "friend " + std::to_string(figure->Number());
        const auto number = figure->pipling();
        ASSERT_TRUE(number);
        ASSERT_TRUE(figure->animator()) << who;
        // still, so that two frames of one moment differ only by what is put on or taken off
        figure->animator()->SetEnabled(false);
        figure->_waveEvery = 0;
        Step(0.1f);

        for (const auto* slot :
             {&friendly->cloaks(), &friendly->shoes(), &friendly->gloves(), &friendly->masks(), &friendly->hats()}) {
            for (const Ref<GameObject>& item : *slot) {
                DressUpTallycube::SetItem(*slot, -1);
                Step(0.05f);
                DressUpTallycube::SetItem(*slot, int(&item - slot->data()));
                Step(0.05f);
                Settle();
                Shot("dress-up-" + std::to_string(figure->Number()) + "-" + item->name);
                const std::string what = who + " in " + item->name;
                for (const auto& fit : item->GetAllInChildren<DressUpFit>()) {
                    const auto part = fit->PartPoint();
                    ASSERT_TRUE(part) << what;
                    // what the piece covers, the number hidden so that it does not count when a hat lifts it
                    number->SetActive(false);
                    const Renderer::Frame on = Look();
                    fit->gameObject().SetActive(false);
                    const Renderer::Frame off = Look();
                    fit->gameObject().SetActive(true);
                    number->SetActive(true);
                    const Box covers = Changed(on, off);
                    ASSERT_FALSE(covers.empty()) << what << " shows nothing";
                    const float cube = glm::distance(OnScreen(*figure, Vec3(0)), OnScreen(*figure, Vec3(0, 1, 0)));
                    switch (fit->m_part) {
                        case DressUpFit::Part::Top: {
                            const Renderer::Frame withNumber = Look();
                            const Box numeral = Changed(withNumber, on);
                            ASSERT_FALSE(numeral.empty()) << what;
                            EXPECT_GT(numeral.max.y, covers.min.y - 0.4f * cube)
                                << what << ": the number floats off the hat";
                            EXPECT_LT(numeral.max.y, covers.min.y + 2) << what << ": the hat covers the number";
                            // the brim rests on the head, above the eyes
                            const Vec2 top = OnScreen(*figure, *part);
                            EXPECT_NEAR(covers.max.y, top.y, 0.25f * cube) << what << ": the hat is off the head";
                            for (const char* side : {"EyeL", "EyeR"}) {
                                const Vec2 eye = OnScreen(figure->face()->Find(side)->transform().position());
                                EXPECT_LT(covers.max.y, eye.y - 0.1f * cube) << what << ": the hat covers an eye";
                            }
                            break;
                        }
                        case DressUpFit::Part::Chin: {
                            // a friend of one cube has no neck: its collar closes under its face, not across it
                            if (figure->blocks().size() != 1 || !item->Get<Halloween::DressUpItem>()) break;
                            const Vec3 face =
                                figure->transform().InverseTransformPoint(figure->face()->transform().position());
                            const Vec2 foot = OnScreen(*figure, face - Vec3(0, 0.5f, 0));
                            const Box middle = Changed(on, off, foot.x - 0.3f * cube, foot.x + 0.3f * cube);
                            EXPECT_GT(middle.min.y, foot.y - 0.05f * cube) << what << ": the collar is on the face";
                            break;
                        }
                        default:
                            break;
                    }
                    const Vec2 at = OnScreen(*figure, *part);
                    if (fit->m_part != DressUpFit::Part::Top) {
                        EXPECT_TRUE(covers.Contains(at)) << what << ": the piece is beside its part";
                    }
                    EXPECT_LT(covers.max.x - covers.min.x, 2.5f * cube) << what;
                }
            }
            DressUpTallycube::SetItem(*slot, -1);
        }
    }
}

TEST_P(DressUpLook, EachPickerShowsItsFriendInsideItsFaceAndRingsOnlyTheChosenOne) {
    Step(1);
    Settle();
    const float unit = float(GetParam().y) / 720;
    for (int i = 0; i < 3; ++i) {
        const auto button = World::sceneRoot().Find("DressUp/Controls/Buttons/Pick" + std::to_string(i));
        const auto portrait = button ? button->Find("Icon") : Ref<GameObject>();
        ASSERT_TRUE(portrait) << i;
        const Renderer::Frame with = Look();
        portrait->SetActive(false);
        const Renderer::Frame without = Look();
        portrait->SetActive(true);
        const Bounds rect = static_cast<RectTransform&>(button->transform()).worldBounds();
        const Vec2 centre(rect.center().x, float(GetParam().y) - rect.center().y);
        // the button's coloured face inside its white rim, a radius of 50 of the 128 pixels its picture is wide
        const float face = rect.size().x * 50.0f / 128;
        int outside = 0, shown = 0;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const size_t at = (size_t(y) * with.width + x) * 4;
                int most = 0;
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(int(with.rgba[at + c]) - int(without.rgba[at + c])));
                if (most < 12) continue;
                ++shown;
                // nothing of the friend reaches the edge of the face, where it would be cut
                if (glm::distance(Vec2(x, y), centre) > face - 1.5f * unit) ++outside;
            }
        }
        EXPECT_GT(shown, int(rect.size().x * rect.size().y * 0.05f)) << "friend " << i + 1 << " hardly shows";
        EXPECT_EQ(outside, 0) << "friend " << i + 1 << " reaches past its button's face";
    }
    // the friend on the stage is ringed, and the ring moves with the choice
    for (const int chosen : {2, 0}) {
        m_screen->UE_ChangeTallycube(chosen);
        for (int i = 0; i < 3; ++i) {
            const auto ring = World::sceneRoot().Find("DressUp/Controls/Buttons/Pick" + std::to_string(i) + "/Chosen");
            ASSERT_TRUE(ring) << i;
            EXPECT_EQ(ring->activeSelf(), i == chosen) << "picker " << i << " with friend " << chosen + 1 << " chosen";
        }
    }
}

TEST_P(DressUpLook, EveryPickerNamesItsFriendWithANumeralAsLargeAsTheOthersAndLargeEnoughToRead) {
    Step(1);
    Settle();
    const float unit = float(GetParam().y) / 720;
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) {
        const auto button = World::sceneRoot().Find("DressUp/Controls/Buttons/Pick" + std::to_string(i));
        const auto portrait = button ? button->Find("Icon") : Ref<GameObject>();
        ASSERT_TRUE(portrait) << i;
        const Renderer::Frame with = Look();
        portrait->SetActive(false);
        const Renderer::Frame without = Look();
        portrait->SetActive(true);
        // the numeral is the top of the picture: the rows from its first line of the digit's white, inside its dark
        // edge, down to the first line without any, above the face; the edge does not count, as a child reads the white
        int first = -1, last = -1;
        for (int y = 0; y < with.height; ++y) {
            int ink = 0;
            for (int x = 0; x < with.width; ++x) {
                const size_t at = (size_t(y) * with.width + x) * 4;
                int most = 0;
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(int(with.rgba[at + c]) - int(without.rgba[at + c])));
                const uint8_t* p = &with.rgba[at];
                ink += most >= 24 && std::min({p[0], p[1], p[2]}) >= 215;
            }
            if (ink >= 2) {
                if (first < 0) first = y;
                last = y;
            } else if (first >= 0) {
                break;
            }
        }
        const std::string who = "friend " + std::to_string(i + 1);
        ASSERT_GE(first, 0) << who << " shows no numeral";
        heights.push_back(float(last - first + 1));
        EXPECT_GE(heights.back(), 28 * unit) << who << "'s numeral is too small to read";
    }
    // one cube size for all three, so that one numeral is as high as another
    const auto [low, high] = std::ranges::minmax(heights);
    EXPECT_LE(high - low, 3 * unit) << "the numerals are " << heights[0] << ", " << heights[1] << " and " << heights[2];
}

/// The same screen at one size, for what does not depend on it.
class DressUpNumber : public DressUpLook {};

TEST_P(DressUpNumber, ComesBackToItsPlaceWhateverHatsTheShufflesAndThePickersPutOnAndTakeOff) {
    for (int id = 0; id < 3; ++id) {
        m_screen->UE_ChangeTallycube(id);
        Step(1);
        const Ref<DressUpTallycube> friendly = m_screen->currentTallycube();
        const auto figure = friendly->gameObject().Find("Holder/Figure")->Get<Tallycube2>();
        const auto number = figure->pipling();
        ASSERT_TRUE(number) << id;
        const Vec3 rest = number->transform().localPosition();
        const std::string who = "friend " + std::to_string(figure->Number());

        // left in the middle of a shuffle, and back again undressed
        m_screen->UE_Randomise();
        Step(4);
        m_screen->UE_ChangeTallycube((id + 1) % 3);
        Step(1);
        m_screen->UE_ChangeTallycube(id);
        Step(1);
        EXPECT_NEAR(number->transform().localPosition().y, rest.y, 1e-4f) << who << " back from another friend";

        // two shuffles at once, to the end
        m_screen->UE_Randomise();
        Step(1);
        m_screen->UE_Randomise();
        Step(13);
        float lifted = 0;
        for (const Ref<GameObject>& hat : friendly->hats()) {
            if (hat->activeSelf()) lifted = hat->Get<DressUpFit>()->m_raiseNumber;
        }
        EXPECT_NEAR(number->transform().localPosition().y, rest.y + lifted, 1e-4f) << who << " after the shuffles";
        for (int hat = 0; hat < int(friendly->hats().size()); ++hat) {
            DressUpTallycube::SetItem(friendly->hats(), hat);
            Step(0.05f);
            EXPECT_NEAR(number->transform().localPosition().y,
                        rest.y + friendly->hats()[size_t(hat)]->Get<DressUpFit>()->m_raiseNumber, 1e-4f)
                << who << " in hat " << hat;
            EXPECT_GT(friendly->hats()[size_t(hat)]->Get<DressUpFit>()->m_raiseNumber, 0) << who;
        }
        DressUpTallycube::SetItem(friendly->hats(), -1);
        Step(0.05f);
        EXPECT_NEAR(number->transform().localPosition().y, rest.y, 1e-4f) << who << " with the hat off";
    }
}

INSTANTIATE_TEST_SUITE_P(OneSize, DressUpNumber, ::testing::Values(Vec2i{1280, 720}));

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, DressUpLook,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}));

}  // namespace

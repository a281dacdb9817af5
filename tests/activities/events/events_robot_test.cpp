/*
 * Plays the two seasonal events headless, from the main menu's button to the reward, and checks
 * what a child could see and reach. EventRobot sends text commands to a game running in this same
 * process, so the tests can also read its World directly between commands. Waiting is done by
 * stepping the game, never by sleeping. Drawn and the helpers after it work out from sprite,
 * camera and texture which window pixels a picture paints, and so find blobs that are covered, cut
 * off or faint. HuntByTouch plays the Halloween hunt and measures the longest time with nothing to
 * find.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "activities/events/clothing_item.h"
#include "activities/events/halloween_dress_up.h"
#include "activities/events/halloween_hunt.h"
#include "activities/events/xmas_dotling_manager.h"
#include "activities/events/xmas_dotling_states.h"
#include "characters/blobs/dotling_2d.h"
#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hub/help/help_controller.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

using Hub::HubGlobals;

/// A child who opens a seasonal event from the main menu's button and plays it by touch: dragging the scene about to
/// look for what is hidden, and tapping it.
class EventRobot {
public:
    // Each robot gets its own data folder, named by process and seed and emptied first, so it
    // starts with a new profile and test processes running side by side do not share one. Two
    // robots alive at once in one process need different seeds.
    EventRobot(Vec2i size, uint32_t seed) : m_size(size) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tallycubes-events-robot-" + std::to_string(getpid()) + "-" + std::to_string(seed));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = seed;
        options.runtime.dataDir = m_folder;
        options.runtime.size = size;
        m_game = std::make_unique<Playtest>(options);
    }
    ~EventRobot() {
        // The game is closed before its folder is removed, so that it cannot write into the folder
        // afterwards.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    nlohmann::json Say(const std::string& line) { return nlohmann::json::parse(m_game->Handle(line)); }
    // The clock adds up the seconds asked for here, so time() is game time and not time on the
    // wall.
    void Step(float seconds) {
        Say("step " + std::to_string(seconds));
        m_time += seconds;
    }
    float time() const { return m_time; }

    /// The centre of a touchable thing whose path ends so, or nothing.
    std::optional<Vec2> Target(const std::string& ending) {
        // Errors that the game reports are gathered here and nowhere else, so the list is as fresh
        // as the last call of Target or of Tap by name.
        const auto state = Say("state");
        for (const auto& error : state["errors"]) errors.push_back(error.get<std::string>());
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with(ending)) continue;
            const auto& rect = target["rect"];
            // A rect is left, top, width and height: 100, 200, 80, 60 has its centre at 140, 230.
            return Vec2(rect[0].get<float>() + rect[2].get<float>() / 2,
                        rect[1].get<float>() + rect[3].get<float>() / 2);
        }
        return std::nullopt;
    }
    /// The shorter side of a touchable thing whose path ends so, in window pixels; 0 when there is none.
    float TargetSide(const std::string& ending) {
        const auto state = Say("state");
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with(ending)) continue;
            return std::min(target["rect"][2].get<float>(), target["rect"][3].get<float>());
        }
        return 0;
    }
    // Gives false and sends nothing when no such target exists, so a test can assert on it.
    bool Tap(const std::string& ending) {
        const auto at = Target(ending);
        if (at) Tap(*at);
        return bool(at);
    }
    void Tap(Vec2 at) { Say("tap " + std::to_string(at.x) + " " + std::to_string(at.y)); }

    /// Opens an event from the menu by its button, as a child would.
    void Open(const std::string& button) {
        // The steps before and after give the menu, and then the event's scene, time to come up. A
        // failed assertion here leaves only this method, not the calling test, which goes on to
        // its own checks.
        Step(8);
        ASSERT_TRUE(Tap("Seasonal/" + button)) << "no " << button << " button on the main menu";
        Step(3);
    }

    /// Drags across the empty sky from one window pixel to another.
    void Drag(float fromX, float toX) {
        // A fifth of the way down the window, the height at which these drags meet sky.
        const float y = float(m_size.y) * 0.2f;
        Say("down 1 " + std::to_string(fromX) + " " + std::to_string(y));
        // Six moves with a short step after each, so the game sees a finger travelling over
        // several frames and not one jump: from 1000 to 400 it moves 100 pixels at a time.
        for (int k = 1; k <= 6; ++k) {
            Say("move 1 " + std::to_string(fromX + (toX - fromX) * float(k) / 6) + " " + std::to_string(y));
            Step(0.02f);
        }
        Say("up 1");
        Step(0.05f);
    }

    /// Where a camera shows a world point, in window pixels from the top left.
    Vec2 OnScreen(const Camera& camera, Vec3 world) const {
        // The camera's y runs up from the bottom of the window, while taps and targets count from
        // the top.
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return {pixel.x, float(m_size.y) - pixel.y};
    }
    /// Inside the window and clear of the home button in its corner.
    bool Touchable(Vec2 pixel) const {
        // The home button's corner is 140 pixels at a height of 720 and grows with the window, to
        // 210 at 1080.
        const float unit = float(m_size.y) / 720;
        const bool underHome = pixel.x < 140 * unit && pixel.y < 140 * unit;
        return pixel.x > 10 && pixel.x < float(m_size.x) - 10 && pixel.y > 10 && pixel.y < float(m_size.y) - 10 &&
               !underHome;
    }
    /// Drags until the point that `where` gives is touchable; false when the scene will not go so far.
    template <class Where>
    bool BringIntoView(Where where) {
        for (int tries = 0; tries < 12; ++tries) {
            const Vec2 at = where();
            if (Touchable(at)) return true;
            const float half = float(m_size.x) / 2;
            // Moves the point toward the middle, by at most 0.8 of half the width. At 1024 wide, a
            // point at x 1300 asks for -788, gets -409.6, and the finger goes from 716.8 to 307.2;
            // further tries do the rest.
            const float shift = std::clamp(half - at.x, -half * 0.8f, half * 0.8f);
            Drag(half - shift / 2, half + shift / 2);
        }
        return Touchable(where());
    }

    /// Keeps a picture of the screen when TALLYCUBES_SHOTS names a folder, to look at by eye.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("TALLYCUBES_SHOTS");
        if (!folder) return;
        Say("shot " + (std::filesystem::path(folder) /
                       (name + "-" + std::to_string(m_size.x) + "x" + std::to_string(m_size.y) + ".png"))
                          .string());
    }
    // A missing object, machine or current state all give an empty string, so tests can compare
    // names while a scene is still loading.
    static std::string StateOf(const Ref<GameObject>& object) {
        const auto machine = object ? object->Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->name : "";
    }
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // Tests before each quarter-second step and once more after the last: 10 seconds are 40
        // steps and up to 41 checks. With a time of 0 it checks once and steps nothing.
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            if (done()) return true;
            Step(0.25f);
        }
        return done();
    }

    std::vector<std::string> errors;

private:
    Vec2i m_size;
    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
    float m_time = 0;
};

Ref<GameObject> Machine(const char* name) {
    for (const auto& machine : World::FindAll<StateMachine>()) {
        if (machine->gameObject().name == name) return &machine->gameObject();
    }
    return {};
}

std::string StateOf(const char* name) { return EventRobot::StateOf(Machine(name)); }

Ref<Camera> CameraNamed(const char* name) {
    for (const auto& camera : World::FindAll<Camera>()) {
        if (camera->gameObject().name == name) return camera;
    }
    return {};
}

// Christmas.

class ChristmasRobot : public ::testing::TestWithParam<Vec2i> {};

// Goes through Christmas by touch alone, from search to tree, count and reward, then starts it
// again. The child's own taps must end each phase; the test only waits for the next state.
TEST_P(ChristmasRobot, ReachesAndTapsEveryBlobThenCountsThemOnTheTreeAndGivesTheSticker) {
    EventRobot child(GetParam(), 3);
    child.Open("Christmas");
    ASSERT_EQ(Scenes::activeName(), "events_christmas");
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Search"; }, 10));
    child.Step(2.5f);  // every blob has popped in
    child.Shot("christmas-hunt");
    // A hand shows first that the village can be dragged.
    const auto hint = World::Find<Hub::HelpController>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->active());

    const auto manager = World::Find<Xmas::XmasDotlingManager>();
    const auto hunt = World::Find<Xmas::XmasDotlingHunt>();
    ASSERT_TRUE(manager && hunt);
    auto blobs = manager->Dotlings();
    ASSERT_EQ(blobs.size(), 55u);
    // Seeded by the window's width, so each shape has its own order of tapping and repeats it in
    // every run.
    std::mt19937 random(GetParam().x);
    std::ranges::shuffle(blobs, random);
    const auto mid = CameraNamed("MidCamera"), near = CameraNamed("NearCamera");
    int tapped = 0;
    for (const Ref<Dotlings::Dotling2D>& blob : blobs) {
        ASSERT_TRUE(blob);
        // Blobs in the foreground are seen by the near camera, which pans differently from the
        // middle one; the wrong camera would put the tap beside the blob.
        const Camera& camera = blob->gameObject().Get<Xmas::ForegroundDotling>() ? *near : *mid;
        // Worked out anew at each call, since dragging changes where the blob appears. The point
        // lies 0.45 of the blob's height scale above its position.
        const auto middle = [&] {
            const Vec3 scale = blob->transform().localScale();
            return child.OnScreen(camera, blob->transform().position() + Vec3(0, 0.45f * scale.y, 0));
        };
        ASSERT_TRUE(child.BringIntoView(middle))
            << blob->gameObject().name << " at x " << blob->transform().position().x << " cannot be reached";
        ASSERT_TRUE(blob->interactive()) << blob->gameObject().name;
        // Big enough for a small finger: 80 pixels at 720p, more on a taller screen.
        EXPECT_GE(child.TargetSide("/" + blob->gameObject().name), 80.0f * float(GetParam().y) / 720.0f)
            << blob->gameObject().name;
        child.Tap(middle());
        child.Step(0.05f);
        // A blob gives up its interactivity when it takes a tap, so this tells a hit from a miss
        // at once, by name.
        EXPECT_FALSE(blob->interactive()) << blob->gameObject().name << " did not take the tap";
        ++tapped;
        // The last tap is left out because it ends the search; the change of state is checked
        // after the loop instead.
        if (tapped < 55) {
            EXPECT_EQ(hunt->Counted, tapped);
        }
    }
    EXPECT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "ShowTree"; }, 1));
    EXPECT_FALSE(hint->active()) << "the drag hint stays after the child has dragged";

    // One 1, two 2s ... ten 10s on the tree, each in its own place.
    for (int number = 1; number <= 10; ++number) {
        // The groups hold 1 + 2 + ... + 10 = 55 places, one for each blob tapped above.
        const auto* group = manager->GetTreeSlotGroup(number);
        ASSERT_TRUE(group);
        ASSERT_EQ(int(group->Group.size()), number);
        for (const auto& slot : group->Group) {
            ASSERT_TRUE(slot && slot->Allocated && slot->Blob);
            EXPECT_EQ(slot->Blob->NumberId(), number);
        }
    }
    child.Step(1.5f);
    child.Shot("christmas-tree");
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Glowing"; }, 15));
    child.Step(30);
    child.Shot("christmas-count");
    const auto glowing = World::Find<Xmas::XmasDotlingBlobsGlowing>();
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Reward"; }, 120));
    EXPECT_EQ(glowing->blobsInOrder().size(), 55u);
    EXPECT_TRUE(Player::PlayerManager::Instance()->SpecialXmas21());
    child.Step(2);
    child.Shot("christmas-reward");
    // Replay starts the event again as a special of the main menu.
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
    // The menu kind was set to Pathway just before, so the Special read after the tap can only
    // come from Replay itself.
    ASSERT_TRUE(child.Tap("Holder/Replay"));
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Special);
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Search"; }, 10));
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

// A 4:3 and a 20:9 window show different widths of the village, so reaching a blob takes different
// drags.
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, ChristmasRobot, ::testing::Values(Vec2i{1024, 768}, Vec2i{2400, 1080}));

/// Where a sprite is drawn in the window, and whether it covers a window pixel with paint, by the camera that
/// draws it.
struct Drawn {
    // Both pointers are borrowed from the scene, so a Drawn must not be kept after the objects it
    // points to are gone.
    const SpriteRenderer* sprite;
    const Camera* camera;
    Vec2i window;

    Vec2 Pixel(Vec3 world) const {
        const Vec3 at = camera->WorldToScreenPoint(world);
        return {at.x, float(window.y) - at.y};
    }
    /// The picture's corners in its own units, pivot at the origin.
    Rect Local() const {
        // A picture of 2 by 3 units with its pivot at (0.5, 0) runs from (-1, 0) to (1, 3).
        const Sprite& picture = *sprite->sprite;
        const Vec2 size = picture.size();
        return {-size * picture.pivot(), size * (Vec2(1) - picture.pivot())};
    }
    /// Its painted part, as far as its middle row and column reach, in its own units.
    Rect Painted() const {
        // Reads one row and one column instead of the whole picture, which suits a round body
        // whose widest reach crosses its middle. A part that sticks out elsewhere is not counted.
        const Sprite& picture = *sprite->sprite;
        const Texture& texture = *picture.texture();
        const Rect texels = picture.rect();
        const Vec2i middle(texels.center());
        // Starts inside out, low at the far corner and high at the near one, so the first painted
        // texel sets both. High ends one past the last painted texel.
        Vec2i low(texels.max), high(texels.min);
        for (int x = int(texels.min.x); x < int(texels.max.x); ++x) {
            if (texture.GetPixel(x, middle.y).a > 0.5f) low.x = std::min(low.x, x), high.x = std::max(high.x, x + 1);
        }
        for (int y = int(texels.min.y); y < int(texels.max.y); ++y) {
            if (texture.GetPixel(middle.x, y).a > 0.5f) low.y = std::min(low.y, y), high.y = std::max(high.y, y + 1);
        }
        const Rect local = Local();
        // Turns texels into units from the picture's own corner: painted from 10 texels in, at 100
        // pixels a unit, it begins 0.1 units inside the full box.
        return {local.min + (Vec2(low) - texels.min) / picture.pixelsPerUnit(),
                local.min + (Vec2(high) - texels.min) / picture.pixelsPerUnit()};
    }
    Rect OnScreen() const { return OnScreen(Local()); }
    Rect OnScreen(Rect local) const {
        // Begins inside out so that the first corner replaces both bounds. All four corners are
        // taken because a turned picture may reach furthest with any of them.
        Rect out{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 at = Pixel(sprite->transform().TransformPoint(Vec3(corner, 0)));
            out.min = glm::min(out.min, at);
            out.max = glm::max(out.max, at);
        }
        return out;
    }
    /// Whether the picture is painted (not see-through) at a window pixel.
    bool PaintsAt(Vec2 pixel) const {
        const Vec3 world = camera->ScreenToWorldPoint(Vec3(pixel.x, float(window.y) - pixel.y, 10));
        // In the picture's own plane: a blob flown to the tree has no depth to its scale.
        const auto matrix = sprite->transform().localToWorld();
        // Only the x and y axes are inverted, as the full matrix has no inverse when the depth
        // scale is zero. At scale 2 and position (3, 1), the world point (5, 2) becomes (1, 0.5).
        const glm::mat2 plane{Vec2(matrix[0]), Vec2(matrix[1])};
        const Vec2 local = glm::inverse(plane) * (Vec2(world) - Vec2(matrix[3]));
        const Sprite& picture = *sprite->sprite;
        const Rect box = Local();
        // The upper bounds are left out, since a point exactly on them would read the texel one
        // past the picture.
        if (local.x < box.min.x || local.y < box.min.y || local.x >= box.max.x || local.y >= box.max.y) return false;
        const Vec2 texel = picture.rect().min + (Vec2(local) - box.min) * picture.pixelsPerUnit();
        return picture.texture()->GetPixel(int(texel.x), int(texel.y)).a > 0.5f;
    }
};

/// The camera of the Christmas scene that draws an object's layer.
const Camera* DrawnBy(const GameObject& object) {
    // A camera draws a layer when that bit is set in its mask: layer 3 is tested with the value 8.
    // The nearest camera is tried first, and null means that none of the three draws the object.
    for (const char* name : {"NearCamera", "MidCamera", "FarCamera"}) {
        const auto camera = CameraNamed(name);
        if (camera && (camera->cullingMask() & (1u << object.layer))) return camera.get();
    }
    return nullptr;
}

/// The drifts and the village: what is drawn over a blob or the hint hand where they meet.
std::vector<Drawn> SceneryOver(int order, const Camera& under, Vec2i window) {
    std::vector<Drawn> over;
    for (const char* root : {"Front", "Village"}) {
        const auto group = World::sceneRoot().Find(root);
        if (!group) continue;
        for (const auto& sprite : group->template GetAllInChildren<SpriteRenderer>()) {
            const Camera* camera = DrawnBy(sprite->gameObject());
            if (!camera || !sprite->sprite) continue;
            // Scenery lies over when its camera draws later, or when the same camera draws it with
            // a higher order. Equal orders are not counted as over.
            if (camera->depth() > under.depth() || (camera == &under && sprite->sortingOrder > order))
                over.push_back(Drawn{sprite.get(), camera, window});
        }
    }
    return over;
}

/// Window pixels of a picture that scenery drawn over it paints, out of a grid of samples across its painted part.
int HiddenSamples(const Drawn& picture, const std::vector<Drawn>& scenery) {
    // Samples an 11 by 11 grid, from 1/12 to 11/12 of the box, so the very edge is left out: a box
    // 120 pixels wide is sampled every 10. Points where the picture itself is see-through do not
    // count, which keeps the corners round a circular body from being called hidden.
    const Rect box = picture.OnScreen();
    int hidden = 0;
    for (int i = 1; i < 12; ++i) {
        for (int j = 1; j < 12; ++j) {
            const Vec2 at = glm::mix(box.min, box.max, Vec2(float(i) / 12, float(j) / 12));
            if (!picture.PaintsAt(at)) continue;
            if (std::ranges::any_of(scenery, [&](const Drawn& each) { return each.PaintsAt(at); })) ++hidden;
        }
    }
    return hidden;
}

class ChristmasLooks : public ::testing::TestWithParam<Vec2i> {};

TEST_P(ChristmasLooks, TheOpeningShowsTheWholeTreeAndTheHuntEveryBlobWholeAndLargeAndTheHintInFrontOfTheSnow) {
    const Vec2i window = GetParam();
    EventRobot child(window, 5);
    // Taps the button directly instead of calling Open, whose 3 seconds of waiting would pass over
    // the first frames that this test must see.
    child.Step(8);
    ASSERT_TRUE(child.Tap("Seasonal/Christmas"));
    // From the scene's first frame until the hunt, the whole tree is in view.
    ASSERT_TRUE(child.StepUntil([] { return Scenes::activeName() == "events_christmas"; }, 10));
    const auto tree = World::sceneRoot().Find("Village/Tree");
    ASSERT_TRUE(tree);
    int framesSeen = 0;
    // Checks one moment every tenth of a second. The limit of 200 ends the loop after 20 seconds
    // if the hunt never starts, and the assertion after it then reports that.
    while (StateOf("Hunt") != "Search" && framesSeen < 200) {
        // Built again for each moment, so it takes the camera and the tree as they are now.
        const Drawn drawn{tree->Get<SpriteRenderer>().get(), CameraNamed("MidCamera").get(), window};
        const Rect box = drawn.OnScreen();
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= float(window.x) && box.max.y <= float(window.y))
            << "the tree is cut off " << child.time() << " s in: " << box.min.x << ", " << box.min.y << " to "
            << box.max.x << ", " << box.max.y;
        child.Step(0.1f);
        ++framesSeen;
    }
    ASSERT_EQ(StateOf("Hunt"), "Search");
    // Guards against an opening so short that the loop hardly looked at anything.
    EXPECT_GT(framesSeen, 10);

    // The hint hand, all the way through its gesture, is drawn over the snow wherever they meet.
    const auto hint = World::Find<Hub::HelpController>();
    ASSERT_TRUE(hint);
    const auto hand = hint->gameObject().Find("Picture/Pivot/Finger");
    ASSERT_TRUE(hand);
    // Watches four seconds in tenths. Moments when the hand is switched off are passed over.
    for (float waited = 0; waited < 4; waited += 0.1f) {
        if (hand->activeInHierarchy()) {
            const Camera* camera = DrawnBy(*hand);
            ASSERT_TRUE(camera);
            const auto sprite = hand->Get<SpriteRenderer>();
            const Drawn drawn{sprite.get(), camera, window};
            EXPECT_EQ(HiddenSamples(drawn, SceneryOver(sprite->sortingOrder, *camera, window)), 0)
                << "the hint hand goes behind the snow " << waited << " s into the hunt";
        }
        child.Step(0.1f);
    }

    // Every blob is drawn about 80 pixels across at 720p, none behind the scenery, and none cut by the window's
    // edge in the opening view or at either end of the village.
    const auto manager = World::Find<Xmas::XmasDotlingManager>();
    ASSERT_TRUE(manager);
    const auto mid = CameraNamed("MidCamera");
    const float unit = float(window.y) / 720;
    // Run for three views of the village. In each, a blob must be wholly inside the window or
    // wholly past its left or right edge; any other place counts as cut.
    const auto look = [&](const char* view) {
        int shown = 0;
        for (const auto& blob : manager->Dotlings()) {
            ASSERT_TRUE(blob);
            const auto body = blob->gameObject().Find("Default/BodyPlain");
            ASSERT_TRUE(body);
            const Camera* camera = DrawnBy(*body);
            ASSERT_TRUE(camera);
            const Drawn drawn{body->Get<SpriteRenderer>().get(), camera, window};
            const Rect box = drawn.OnScreen(drawn.Painted());
            const bool inside =
                box.min.x >= 0 && box.min.y >= 0 && box.max.x <= float(window.x) && box.max.y <= float(window.y);
            const bool outside = box.max.x <= 0 || box.min.x >= float(window.x);
            EXPECT_TRUE(inside || outside) << blob->gameObject().name << " is cut by the window's edge in " << view;
            // Only blobs in full view are measured; the others have their turn in another view.
            if (!inside) continue;
            ++shown;
            // A little under the 80 pixels aimed at leaves room for rounding at the rim. The limit
            // grows with the window, to 114 at 1080.
            EXPECT_GE(box.size().x, 76 * unit) << blob->gameObject().name << " is too small";
            const auto group = blob->gameObject().Get<SortingGroup>();
            EXPECT_EQ(HiddenSamples(drawn, SceneryOver(group ? group->sortingOrder : 0, *camera, window)), 0)
                << blob->gameObject().name << " is hidden behind the scenery in " << view;
        }
        // Without this, a view showing no blobs at all would pass.
        EXPECT_GT(shown, 5) << view;
    };
    child.Step(2);
    look("the opening view");
    // Drags until the camera moves no more than 0.001 between two tries, at most 20 times.
    // Direction 1 pulls the finger from 0.1 to 0.9 of the width, which brings the left end into
    // view; -1 does the reverse.
    const auto dragToEnd = [&](float direction) {
        // Far from any real position, so that the first drag takes place.
        float before = 1e9f;
        for (int i = 0; i < 20 && std::abs(mid->transform().position().x - before) > 1e-3f; ++i) {
            before = mid->transform().position().x;
            child.Drag(float(window.x) * (0.5f - 0.4f * direction), float(window.x) * (0.5f + 0.4f * direction));
            // Lets the camera settle before its position is compared again.
            child.Step(1);
        }
    };
    dragToEnd(1);
    look("the village's left end");
    dragToEnd(-1);
    look("the village's right end");
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

/// How much a picture stands out from what is behind it along its outer edge: the mean difference in lightness,
/// 0 to 1, over the band of window pixels within `band` pixels of its rim, between the frame with it and without it.
float EdgeContrast(const Renderer::Frame& with, const Renderer::Frame& without, Rect box, int band) {
    // Weighs red, green and blue by the usual shares of brightness, which add up to 1, so white
    // gives 1 and black 0.
    const auto lightness = [](const Renderer::Frame& frame, int x, int y) {
        const size_t at = (size_t(y) * size_t(frame.width) + size_t(x)) * 4;
        return (0.2126f * frame.rgba[at] + 0.7152f * frame.rgba[at + 1] + 0.0722f * frame.rgba[at + 2]) / 255;
    };
    const auto changed = [&](int x, int y) {
        // A place outside the frame counts as unchanged, so a picture that touches the window's
        // edge has a rim there too.
        if (x < 0 || y < 0 || x >= with.width || y >= with.height) return false;
        const size_t at = (size_t(y) * size_t(with.width) + size_t(x)) * 4;
        for (int c = 0; c < 3; ++c) {
            // One colour channel differing by 24 of 255 is enough. Smaller differences, as in a
            // faint shadow, are not taken for the picture.
            if (std::abs(int(with.rgba[at + c]) - int(without.rgba[at + c])) >= 24) return true;
        }
        return false;
    };
    float sum = 0;
    int count = 0;
    for (int y = int(box.min.y) - 2; y <= int(box.max.y) + 2; ++y) {
        for (int x = int(box.min.x) - 2; x <= int(box.max.x) + 2; ++x) {
            if (!changed(x, y)) continue;
            // A changed pixel is rim when, `band` pixels away in at least one of four directions,
            // nothing changed. With a band of 3 this leaves a ring about 3 pixels thick and drops
            // the inside.
            const bool rim =
                !changed(x - band, y) || !changed(x + band, y) || !changed(x, y - band) || !changed(x, y + band);
            if (!rim) continue;
            sum += std::abs(lightness(with, x, y) - lightness(without, x, y));
            ++count;
        }
    }
    // With no changed pixel the result is 0, which falls short of the caller's limit and avoids a
    // division by zero.
    return count ? sum / float(count) : 0;
}

// Looks at the same three views as the test before, once for space between the blobs and once for
// how the pale ones show against the snow.
TEST_P(ChristmasLooks, EveryBlobStandsApartFromTheOthersAndStandsOutOnTheSnowWhateverItsColour) {
    const Vec2i window = GetParam();
    EventRobot child(window, 9);
    child.Open("Christmas");
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Search"; }, 10));
    child.Step(2.5f);  // every blob has popped in
    const auto manager = World::Find<Xmas::XmasDotlingManager>();
    ASSERT_TRUE(manager);
    const auto mid = CameraNamed("MidCamera");
    const float unit = float(window.y) / 720;
    int pale = 0;
    const auto look = [&](const char* view) {
        // No two touch areas meet, nor two pictures: each blob is seen and touched on its own.
        std::vector<std::pair<std::string, Rect>> touches;
        const auto state = child.Say("state");
        for (const auto& target : state["targets"]) {
            const auto path = target["path"].get<std::string>();
            // The state lists everything touchable, so other buttons are sorted out by their path.
            if (!path.starts_with("Blobs/")) continue;
            const auto& r = target["rect"];
            const Vec2 at(r[0].get<float>(), r[1].get<float>()), size(r[2].get<float>(), r[3].get<float>());
            touches.emplace_back(path, Rect{at, at + size});
        }
        EXPECT_GT(touches.size(), 5u) << view;
        for (size_t i = 0; i < touches.size(); ++i) {
            for (size_t j = i + 1; j < touches.size(); ++j) {
                const Vec2 a = touches[i].second.center(), b = touches[j].second.center();
                // Treats the touch areas as circles: widths of 80 and 100 must have their centres
                // at least 90 pixels apart.
                const float reach = (touches[i].second.size().x + touches[j].second.size().x) / 2;
                EXPECT_GE(glm::distance(a, b), reach)
                    << touches[i].first << " and " << touches[j].first << " are on top of each other in " << view;
            }
        }
        // The white and grey blobs keep a rim that shows against the snow as well as the coloured ones do.
        Renderer::Draw();
        // One frame with every blob in place serves as the comparison for all of them, so each
        // blob must be switched on again before the next is hidden.
        const Renderer::Frame with = Renderer::ReadPixels();
        for (const auto& blob : manager->Dotlings()) {
            ASSERT_TRUE(blob);
            if (blob->NumberId() != 9 && blob->NumberId() != 10) continue;
            const auto look = blob->gameObject().Find("Default");
            const auto body = blob->gameObject().Find("Default/BodyPlain");
            ASSERT_TRUE(look && body);
            const Camera* camera = DrawnBy(*body);
            ASSERT_TRUE(camera);
            const Drawn drawn{body->Get<SpriteRenderer>().get(), camera, window};
            const Rect box = drawn.OnScreen(drawn.Painted());
            // A blob partly outside the window has no full rim to measure.
            if (box.min.x < 0 || box.max.x > float(window.x)) continue;
            // No game time passes between the two frames, since the scene is drawn again without a
            // step. The hidden blob is therefore the only difference between them.
            look->SetActive(false);
            Renderer::Draw();
            const Renderer::Frame without = Renderer::ReadPixels();
            look->SetActive(true);
            // The band is 3 pixels at a height of 720 and is cut down to a whole number: 4 at
            // 1080.
            const float contrast = EdgeContrast(with, without, box, int(3 * unit));
            EXPECT_GE(contrast, 0.2f) << blob->gameObject().name << ", a " << blob->NumberId()
                                      << ", is hard to tell from the snow in " << view << " (" << contrast << ")";
            ++pale;
        }
    };
    look("the opening view");
    const auto dragToEnd = [&](float direction) {
        float before = 1e9f;
        for (int i = 0; i < 20 && std::abs(mid->transform().position().x - before) > 1e-3f; ++i) {
            before = mid->transform().position().x;
            child.Drag(float(window.x) * (0.5f - 0.4f * direction), float(window.x) * (0.5f + 0.4f * direction));
            child.Step(1);
        }
    };
    dragToEnd(1);
    look("the village's left end");
    dragToEnd(-1);
    look("the village's right end");
    // Counts measurements over all three views, so one blob may count more than once. It keeps the
    // contrast check from passing because no pale blob was in sight.
    EXPECT_GT(pale, 3);
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

// Checks the hung blobs twice: with 54 on the tree while the view is panned to the left, then with
// all 55 in the view of the whole tree.
TEST_P(ChristmasLooks, EveryFoundBlobHangsWholeOnTheTreesBranchesAfterPanningAndInTheWholeTreeView) {
    const Vec2i window = GetParam();
    EventRobot child(window, 11);
    child.Open("Christmas");
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Search"; }, 10));
    child.Step(2.5f);  // every blob has popped in
    const auto manager = World::Find<Xmas::XmasDotlingManager>();
    const auto hunt = World::Find<Xmas::XmasDotlingHunt>();
    const auto tree = World::sceneRoot().Find("Village/Tree");
    ASSERT_TRUE(manager && hunt && tree);
    const auto mid = CameraNamed("MidCamera");
    // Found from the village's left end, all but one at once, so that each flies across the pan to its place.
    for (int i = 0; i < 6; ++i) child.Drag(float(window.x) * 0.1f, float(window.x) * 0.9f);
    const auto blobs = manager->Dotlings();
    // Calls the hunt's own tap handler instead of touching, so 54 blobs take flight in the same
    // moment. The last one is held back because finding it would end the search and move the
    // camera.
    for (size_t i = 0; i + 1 < blobs.size(); ++i) hunt->OnDotlingTap(*blobs[i]);
    const auto look = [&](const char* view, int expected) {
        const Drawn branches{tree->Get<SpriteRenderer>().get(), mid.get(), window};
        int hanging = 0;
        for (int number = 1; number <= 10; ++number) {
            const auto* group = manager->GetTreeSlotGroup(number);
            ASSERT_TRUE(group);
            for (const auto& slot : group->Group) {
                ASSERT_TRUE(slot);
                // Empty places are passed over here; the count at the end shows whether the right
                // number were filled.
                if (!slot->Blob) continue;
                const auto body = slot->Blob->gameObject().Find("Default/BodyPlain");
                ASSERT_TRUE(body);
                const Camera* camera = DrawnBy(*body);
                // Blob and tree are compared pixel by pixel, which only holds in every view when
                // the same camera draws both.
                ASSERT_EQ(camera, mid.get()) << "a blob on the tree is drawn by another camera than the tree";
                const Drawn drawn{body->Get<SpriteRenderer>().get(), camera, window};
                const Rect box = drawn.OnScreen(drawn.Painted());
                int off = 0, samples = 0;
                for (int i = 0; i <= 10; ++i) {
                    for (int j = 0; j <= 10; ++j) {
                        // Here the 11 by 11 grid reaches the very edge of the painted box, since
                        // the whole blob must lie on the branches.
                        const Vec2 at = glm::mix(box.min, box.max, Vec2(float(i) / 10, float(j) / 10));
                        // Corners outside the round body are not painted and so need no branch
                        // behind them.
                        if (!drawn.PaintsAt(at)) continue;
                        ++samples;
                        off += !branches.PaintsAt(at);
                    }
                }
                // Enough painted points must have been found, or a blob that hardly shows would
                // pass with none off the tree.
                EXPECT_GT(samples, 40) << slot->gameObject().name;
                EXPECT_EQ(off, 0) << "a " << number << " at " << slot->gameObject().name << " hangs off the tree in "
                                  << view << " (" << off << " of " << samples << " points)";
                ++hanging;
            }
        }
        EXPECT_EQ(hanging, expected);
    };
    child.Step(2.5f);  // every flight has landed
    ASSERT_EQ(StateOf("Hunt"), "Search");
    // Makes sure that the view really is panned to the left, as the first look would otherwise
    // test nothing new.
    ASSERT_LT(mid->transform().position().x, -5.0f);
    child.Shot("christmas-ornaments-panned");
    look("the village's left end", 54);
    // The 55th blob ends the search, and the camera then turns to the whole tree.
    hunt->OnDotlingTap(*blobs.back());
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "ShowTree"; }, 2));
    child.Step(4);
    child.Shot("christmas-ornaments-tree");
    look("the whole tree's view", 55);
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowShape, ChristmasLooks,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}));

// Halloween.

/// Plays the costume hunt by touch, pausing now and then for a long while; returns how long the garden was ever left
/// with nothing showing, or with nothing on its way.
float HuntByTouch(EventRobot& child, const Ref<Halloween::HalloweenHunt>& hunt, uint32_t seed, bool pictures = false) {
    const auto camera = CameraNamed("MainCamera");
    if (!hunt || !camera) {
        ADD_FAILURE() << "no hunt";
        // Far above the callers' limit, so their own check fails as well.
        return 1e9f;
    }
    // A generator apart from the game's, so the touches for one seed come in the same order each
    // time.
    std::mt19937 random(seed);
    // Begins at the present time, so a wait for the very first item counts as empty too.
    float lastShowing = child.time(), longestEmpty = 0;
    const auto showing = [&] {
        std::vector<Ref<Halloween::ClothingItem>> active;
        for (const auto& place : hunt->places()) {
            if (place && place->active()) active.push_back(place);
        }
        return active;
    };
    // The limit is in game seconds of the robot's clock; a hunt that stalls ends here and the
    // caller's check of the state reports it.
    while (StateOf("Steps") == "Hunt" && child.time() < 2000) {
        auto active = showing();
        const float now = child.time();
        if (!active.empty()) lastShowing = now;
        longestEmpty = std::max(longestEmpty, now - lastShowing);
        // About one round in twelve the child does nothing for 20 to 59 seconds, and the watch for
        // empty moments goes on every quarter second.
        if (random() % 12 == 0) {
            // A long pause: the items come and go untouched.
            const float pause = 20 + float(random() % 40);
            for (float waited = 0; waited < pause && StateOf("Steps") == "Hunt"; waited += 0.25f) {
                child.Step(0.25f);
                if (!showing().empty()) lastShowing = child.time();
                longestEmpty = std::max(longestEmpty, child.time() - lastShowing);
            }
            // The list made before the pause is out of date by now, so the round starts afresh.
            continue;
        }
        if (active.empty()) {
            child.Step(0.25f);
            continue;
        }
        const auto place = active[random() % active.size()];
        if (pictures && hunt->itemsFound().size() == 4) child.Shot("halloween-hunt");
        const auto where = [&] { return child.OnScreen(*camera, place->transform().position()); };
        // Dragging takes time in which the item may go away, so it is tapped only if it is still
        // active.
        if (child.BringIntoView(where) && place->active()) child.Tap(where());
        child.Step(0.5f);
    }
    return longestEmpty;
}

class HalloweenRobot : public ::testing::TestWithParam<Vec2i> {};

// Follows Halloween from the intro through hunt and reveal to dressing up, then leaves by the home
// button.
TEST_P(HalloweenRobot, FindsEveryKindRevealsTheStickerAndDressesUpAFriend) {
    EventRobot child(GetParam(), 5);
    child.Open("Halloween");
    ASSERT_EQ(Scenes::activeName(), "events_halloween");
    ASSERT_EQ(StateOf("Steps"), "Intro");
    ASSERT_TRUE(child.StepUntil([&] { return child.Target("Intro/Panel/Tick").has_value(); }, 5));
    child.Step(1);
    child.Shot("halloween-intro");
    ASSERT_TRUE(child.Tap("Intro/Panel/Tick"));
    child.Tap(Vec2(640, 560));  // the tick works once; a second tap finds nothing there
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Steps") == "Hunt"; }, 2));

    const auto hunt = World::Find<Halloween::HalloweenHunt>();
    const float longestEmpty = HuntByTouch(child, hunt, 5, true);
    ASSERT_EQ(StateOf("Steps"), "Reveal");
    child.Step(2);
    child.Shot("halloween-reveal");
    EXPECT_EQ(hunt->itemsFound().size(), 10u);
    EXPECT_LT(longestEmpty, 4.0f);
    EXPECT_TRUE(Player::PlayerManager::Instance()->SpecialHalloween21());

    ASSERT_TRUE(child.StepUntil([] { return StateOf("Steps") == "DressUp"; }, 60));
    const auto dressUp = World::Find<Halloween::HalloweenDressUp>();
    // Waits for a friend to be there before the lines below read through it.
    ASSERT_TRUE(child.StepUntil([&] { return bool(dressUp->currentTallycube()); }, 2));
    EXPECT_EQ(dressUp->currentTallycube()->gameObject().name, "Friend1");
    EXPECT_TRUE(dressUp->pulsing());
    child.Step(1);
    child.Shot("halloween-dressup");
    ASSERT_TRUE(child.Tap("Controls/Shuffle"));
    EXPECT_FALSE(dressUp->pulsing());
    child.Step(12);
    child.Shot("halloween-dressed");
    // Counts what a friend has on and checks at the same time that no kind of clothing is worn
    // twice. A kind may be left off, so the total can be less than five.
    const auto wearing = [](const Halloween::DressUpTallycube& friendly) {
        int items = 0;
        for (const auto* slot :
             {&friendly.cloaks(), &friendly.shoes(), &friendly.gloves(), &friendly.masks(), &friendly.hats()}) {
            const auto on =
                std::ranges::count_if(*slot, [](const Ref<GameObject>& item) { return item && item->activeSelf(); });
            EXPECT_LE(on, 1);
            items += int(on);
        }
        return items;
    };
    // The count is not needed here; the call is made for the check inside it.
    wearing(*dressUp->currentTallycube());
    ASSERT_TRUE(child.Tap("Buttons/Pick2"));
    child.Step(0.5f);
    // Buttons count from 0 and friends from 1, so Pick2 brings Friend3.
    EXPECT_EQ(dressUp->currentTallycube()->gameObject().name, "Friend3");
    EXPECT_TRUE(World::sceneRoot().Find("DressUp/Controls/Buttons/Pick2/Chosen")->activeSelf());
    EXPECT_FALSE(World::sceneRoot().Find("DressUp/Controls/Buttons/Pick0/Chosen")->activeSelf());
    EXPECT_EQ(wearing(*dressUp->currentTallycube()), 0) << "a friend comes back undressed";
    ASSERT_TRUE(child.Tap("Controls/Shuffle"));
    child.Step(12);
    child.Shot("halloween-dressed-three");
    wearing(*dressUp->currentTallycube());

    // Home keeps whatever menu kind there was.
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Games);
    // The menu kind was set to Games just before, so this shows that Home leaves it alone, whereas
    // Replay in the Christmas test sets it to Special.
    ASSERT_TRUE(child.Tap("Screen/Home"));
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Games);
    ASSERT_TRUE(child.StepUntil([] { return Scenes::activeName() == "hub_main_menu"; }, 5));
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, HalloweenRobot,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}));

// Each round starts a new game whose seed also drives the touches, and each message names that
// seed, so a failing hunt can be played again by itself.
TEST(HalloweenHuntRobot, NeverLeavesTheChildWithoutAnItemToFindOverFiftyHuntsWithLongPauses) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        EventRobot child({1280, 720}, seed);
        child.Open("Halloween");
        ASSERT_TRUE(child.StepUntil([&] { return child.Target("Intro/Panel/Tick").has_value(); }, 5)) << seed;
        child.Step(0.5f);
        ASSERT_TRUE(child.Tap("Intro/Panel/Tick")) << seed;
        ASSERT_TRUE(child.StepUntil([] { return StateOf("Steps") == "Hunt"; }, 2)) << seed;
        const auto hunt = World::Find<Halloween::HalloweenHunt>();
        const float longestEmpty = HuntByTouch(child, hunt, seed);
        // HuntByTouch also returns when its time runs out, so the state tells a finished hunt from
        // a stalled one.
        ASSERT_EQ(StateOf("Steps"), "Reveal")
            << "seed " << seed << " stalled with " << hunt->itemsFound().size() << " kinds found";
        EXPECT_LT(longestEmpty, 4.0f) << "seed " << seed;
        EXPECT_TRUE(hunt->reduced()) << "seed " << seed;
        for (const auto& line : child.errors) ADD_FAILURE() << "seed " << seed << ": error logged: " << line;
    }
}

}  // namespace

namespace {

// One game goes through both events in turn, so Halloween opens after Christmas has been left half
// played. Reaching the menu again after each shows that leaving early does not block the way back.
TEST(SeasonalEvents, EitherCanBeLeftByItsHomeButtonInTheMiddleOfThings) {
    EventRobot child({1280, 720}, 9);
    child.Open("Christmas");
    ASSERT_TRUE(child.StepUntil([] { return StateOf("Hunt") == "Search"; }, 10));
    ASSERT_TRUE(child.Tap("Screen/Home"));
    ASSERT_TRUE(child.StepUntil([] { return Scenes::activeName() == "hub_main_menu"; }, 5));
    child.Open("Halloween");
    ASSERT_EQ(StateOf("Steps"), "Intro");
    ASSERT_TRUE(child.Tap("Screen/Home"));
    ASSERT_TRUE(child.StepUntil([] { return Scenes::activeName() == "hub_main_menu"; }, 5));
    for (const auto& line : child.errors) ADD_FAILURE() << "error logged: " << line;
}

}  // namespace

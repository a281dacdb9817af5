/*
 * Builds friends as figures in the engine's world, one for each pair of place and number, and
 * draws them frame by frame onto a transparent background. Prepare builds a figure and keeps it;
 * Shoot poses the kept figures, steps the world and reads the pixels. Poses arrive in cubes and
 * are scaled by a cube length measured on a built figure, so a friend is prepared before the first
 * Shoot. The clock and the counted cubes carry over between calls, so frames are shot in order of
 * time.
 */
#include "bake/show_stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "characters/build/character_build_helper.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/figure/tallycube2.h"
#include "engine/content/content.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

struct ShowStage::Cast {
    Shared<CharacterBuildHelper> parts;
    Ref<Camera> camera;
    struct Figure {
        Tallycube2* figure = nullptr;
        Vec3 size{1};
        // The count from the last pose, against which Shoot finds the newly counted cubes.
        int lit = 0;
        bool shown = true;
        /// Each cube's own scale, and when it was last counted.
        std::vector<Vec3> scales;
        std::vector<float> countedAt;
    };
    // Sums the seconds given to Shoot; the steps that Prepare takes while building are left out.
    float time = 0;
    std::map<std::pair<int, int>, Figure> figures;
    std::vector<Ref<GameObject>> cubes;
    /// The length of one of the friends' cubes in the world; the show measures everything in cubes.
    float unit = 0;
};

ShowStage::ShowStage(int width, int height) : m_width(width), m_height(height), m_cast(std::make_unique<Cast>()) {
    if (Window* window = Window::current()) window->SetSize({width, height});
    m_cast->parts = Content::LoadNow<CharacterBuildHelper>("characters/character_build");
    if (!m_cast->parts) throw std::runtime_error("the characters' build asset is missing");
    GameObject& eye = GameObject::Create("Camera");
    m_cast->camera = eye.Add<Camera>();
    m_cast->camera->SetOrthographic(true);
}

ShowStage::~ShowStage() = default;

void ShowStage::Resize(int width, int height) {
    m_width = width;
    m_height = height;
    if (Window* window = Window::current()) window->SetSize({width, height});
}

Vec3 ShowStage::Prepare(int place, int number) {
    const auto key = std::pair{place, number};
    if (const auto found = m_cast->figures.find(key); found != m_cast->figures.end()) return found->second.size;
    GameObject& object = GameObject::Create(fmt::format("Friend {} at {}", number, place));
    auto& figure = object.Add<Tallycube2>();
    figure._characterBuildHelperAsset = m_cast->parts;
    figure.BuildDefault(number);
    // A figure may need some world steps before it is ready, so it gets up to 600, which is 20
    // seconds of world time. They move the whole world, figures built earlier included.
    for (int frame = 0; frame < 600 && !figure.isReady(); ++frame) World::Step(1.0f / 30);
    if (!figure.isReady()) throw std::runtime_error(fmt::format("character {} never stood up", number));
    const Vec3 size = figure.size();
    if (m_cast->unit <= 0 && !figure.blocks().empty() && figure.blocks().front()) {
        m_cast->unit = figure.blocks().front()->transform().worldScale().y;
    }
    object.transform().SetPosition({0, -1000, 0});
    Cast::Figure cast{&figure, size, 0, true, {}, {}};
    // A null block still gets an entry, so that blocks, scales and countedAt share one index.
    for (const auto& block : figure.blocks()) cast.scales.push_back(block ? block->transform().localScale() : Vec3(1));
    // Ten seconds before the clock's start lies well past the 0.6 second jump, so no cube jumps
    // before it is counted.
    cast.countedAt.assign(cast.scales.size(), -10);
    m_cast->figures[key] = std::move(cast);
    return size;
}

std::vector<uint8_t> ShowStage::Shoot(const std::vector<StageFriend>& friends, const std::vector<StageCube>& cubes,
                                      float halfHeight, float groundFromTop, float seconds) {
    const float unit = m_cast->unit > 0 ? m_cast->unit : 1;
    halfHeight *= unit;
    Camera& camera = *m_cast->camera;
    camera.SetOrthographicSize(halfHeight);
    // The ground, y = 0, falls `groundFromTop` of the way down the frame.
    camera.transform().SetPosition({0, halfHeight * (2 * groundFromTop - 1), -40});
    // The frame's width in world units: a half height of 5 at 960 by 540 gives 17.8, so x = 0.25
    // lands at -4.4.
    const float wide = halfHeight * 2 * float(m_width) / float(m_height);

    for (auto& [key, cast] : m_cast->figures) cast.shown = false;
    for (const StageFriend& pose : friends) {
        Prepare(pose.place, pose.number);
        auto& cast = m_cast->figures.at({pose.place, pose.number});
        Tallycube2& figure = *cast.figure;
        GameObject& object = figure.gameObject();
        if (!object.activeSelf()) object.SetActive(true);
        cast.shown = true;
        object.transform().SetPosition({(pose.x - 0.5f) * wide, pose.lift * unit, 0});
        const float squash = std::clamp(pose.squash, 0.5f, 1.5f);
        // Width follows the inverse root of height: a squash of 0.81 makes the friend 1.11 wide.
        // The clamp above keeps the root away from zero.
        object.transform().SetLocalScale({1 / std::sqrt(squash), squash, 1});
        if (pose.wave) figure.PlayAnimation(Tallycube2::AnimationTrigger::TriggerWave);
        if (pose.cheer) figure.PlayAnimation(Tallycube2::AnimationTrigger::TriggerCelebration);
        // A cube jumps as it is counted.
        const auto& blocks = figure.blocks();
        for (size_t i = 0; i < blocks.size() && i < cast.scales.size(); ++i) {
            if (!blocks[i]) continue;
            // Going from 3 lit to 5 stamps cubes 3 and 4, counted from 0. When the count drops
            // back, cast.lit follows it, so the same cubes can jump again.
            if (int(i) < pose.lit && int(i) >= cast.lit) cast.countedAt[i] = m_cast->time;
            const float since = m_cast->time - cast.countedAt[i];
            // Starts at 1.35 times the rest scale, dips to about 0.9 after 0.17 seconds, and has
            // faded to under one percent by the cut at 0.6.
            const float pop = since >= 0 && since < 0.6f ? 0.35f * std::exp(-since * 7) * std::cos(since * 18) : 0;
            blocks[i]->transform().SetLocalScale(cast.scales[i] * (1 + pop));
        }
        cast.lit = pose.lit;
    }
    for (auto& [key, cast] : m_cast->figures) {
        GameObject& object = cast.figure->gameObject();
        if (!cast.shown && object.activeSelf()) object.SetActive(false);
    }

    static const Shared<Mesh> box = Mesh::RoundedBox(Vec3(1), 0.12f, 2);
    // The pool grows to the largest number of cubes asked for so far; spare ones are switched off
    // below and reused.
    while (m_cast->cubes.size() < cubes.size()) {
        GameObject& cube = GameObject::Create("Falling cube");
        auto& renderer = cube.Add<MeshRenderer>();
        renderer.mesh = box;
        m_cast->cubes.push_back(cube);
    }
    for (size_t i = 0; i < m_cast->cubes.size(); ++i) {
        GameObject& cube = *m_cast->cubes[i];
        const bool shown = i < cubes.size();
        cube.SetActive(shown);
        if (!shown) continue;
        cube.transform().SetPosition({(cubes[i].x - 0.5f) * wide + cubes[i].dx * unit, (cubes[i].y + 0.5f) * unit, 0});
        cube.transform().SetLocalScale(std::max(0.01f, cubes[i].scale) * unit);
        cube.Get<MeshRenderer>()->SetColor(cubes[i].color);
    }

    // The world moves on in steps no longer than a game frame, so that the friends' own motions run as in play.
    const int steps = std::max(1, int(std::ceil(seconds * 60 - 0.001f)));
    for (int i = 0; i < steps; ++i) World::Step(seconds / float(steps));
    m_cast->time += seconds;

    // Drawn on black and on white: what shows through is the difference, which cuts out the figures and their
    // soft shadows alike.
    camera.SetBackgroundColor(Color{0, 0, 0, 1});
    Renderer::Draw();
    const Renderer::Frame black = Renderer::ReadPixels();
    camera.SetBackgroundColor(Color{1, 1, 1, 1});
    Renderer::Draw();
    const Renderer::Frame white = Renderer::ReadPixels();
    if (black.width != m_width || black.height != m_height || white.width != m_width) {
        throw std::runtime_error(
            fmt::format("the stage drew {}x{} in place of {}x{}", black.width, black.height, m_width, m_height));
    }
    std::vector<uint8_t> out(size_t(m_width) * size_t(m_height) * 4, 0);
    const size_t n = std::min({out.size(), black.rgba.size(), white.rgba.size()});
    for (size_t i = 0; i + 3 < n; i += 4) {
        float through = 0;
        for (int c = 0; c < 3; ++c) through += float(white.rgba[i + size_t(c)]) - float(black.rgba[i + size_t(c)]);
        // Black shows alpha times colour, and white adds 255 times what shows through. With 100 on
        // black and 151 on white in each channel, through is 153 and alpha is 1 - 153 / 765 = 0.8.
        const float alpha = std::clamp(1 - through / (3 * 255), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            // Dividing by alpha gives back the straight colour, 100 / 0.8 = 125; nearly clear
            // pixels stay black rather than divide by almost nothing.
            const float colour = alpha > 0.004f ? float(black.rgba[i + size_t(c)]) / alpha : 0;
            out[i + size_t(c)] = uint8_t(std::clamp(colour, 0.0f, 255.0f));
        }
        out[i + 3] = uint8_t(std::lround(alpha * 255));
    }
    return out;
}

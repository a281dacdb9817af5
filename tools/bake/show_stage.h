#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/maths.h"

class Camera;
class GameObject;
class Tallycube2;

/// One friend as a show poses it at one frame.
struct StageFriend {
    /// Which of the show's places it stands in; two friends of one number in two places are two figures.
    int place = 0;
    int number = 1;
    /// Of the frame's width, where its feet stand.
    float x = 0.5f;
    /// Cubes above the ground, and its height over its width (1 at rest).
    float lift = 0;
    float squash = 1;
    /// How many of its cubes have been counted, from its first; each jumps as it is counted.
    int lit = 0;
    /// Starts a wave or a cheer at this frame.
    bool wave = false, cheer = false;
};

/// A lone cube on its way to a friend: it falls from the sky and lands on the friend's head.
struct StageCube {
    Color color;
    float x = 0.5f;  // of the frame's width
    float dx = 0;    // cubes to the right of x
    float y = 0;     // cubes above the ground
    float scale = 1;
};

/// The show's friends, built as the game builds them and drawn by the engine's own renderer, cut out of a clear sky
/// so that the bake can lay them over its painted backdrop. It runs in the bake's engine process.
class ShowStage {
public:
    ShowStage(int width, int height);
    ~ShowStage();
    ShowStage(const ShowStage&) = delete;

    /// Draws at this size from now on.
    void Resize(int width, int height);
    /// Builds the friend of `number` for `place` ahead of time; the size is in cubes.
    Vec3 Prepare(int place, int number);
    /// Poses the friends and cubes (their heights and offsets in cubes), lets the world run for `seconds`, and draws
    /// the frame with the camera showing `halfHeight` cubes above and below its middle and the ground `groundFromTop`
    /// of the frame down from its top. Straight-alpha RGBA rows from the top.
    std::vector<uint8_t> Shoot(const std::vector<StageFriend>& friends, const std::vector<StageCube>& cubes,
                               float halfHeight, float groundFromTop, float seconds);

private:
    struct Cast;
    int m_width, m_height;
    std::unique_ptr<Cast> m_cast;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/damage.h"
#include "engine/scene/maths.h"

/// Draws a frame: every camera by depth, then the canvases, into a multisampled target that it then shows.
namespace Renderer {

struct Frame {
    int width = 0, height = 0;
    /// RGBA rows from the top down, as a screenshot has them.
    std::vector<uint8_t> rgba;

    Color Pixel(int x, int yFromTop) const;
};

struct Stats {
    int drawCalls = 0;
    /// Triangles of meshes sent, counted again in each rectangle a mesh is drawn into.
    int64_t meshTriangles = 0;
    /// How many times it cleared depth or stencil.
    int clears = 0;
    /// Seconds of CPU time spent issuing the last frame, and until the GPU had finished it when it was read back.
    double seconds = 0;
    /// The share of the window drawn again, 0 when nothing on it changed.
    double redrawn = 0;
    /// How many still layers at the back it copied rather than drew.
    size_t stillLayers = 0;
};

/// Draws the current scene at `Screen::size()`, again only where it changed since the last frame, and presents it
/// when something did.
void Draw();
/// Has the next frame drawn whole.
void Invalidate();
/// The rectangles of a window of `size` to send to a back buffer that holds the picture shown `age` presents ago,
/// so that it shows this frame: those `changed` in this frame and in each one shown since, from `shownBefore`, the
/// latest first. The whole window when nobody knows what it holds (an age of 0, or older than is remembered).
std::vector<Damage::Box> ToShow(const std::vector<Damage::Box>& changed,
                                const std::vector<std::vector<Damage::Box>>& shownBefore, int age, Vec2i size);
/// Window pixels to one unit of a mesh's own space at the middle of its `bounds`, along the axis that `model` and the
/// camera stretch most: what decides how light a level of it may be drawn. Infinite for a mesh behind the camera's eye.
float PixelsPerUnit(const Mat4& viewProjection, const Mat4& model, const Bounds& bounds, Vec2i window);
/// Reads back the last frame drawn.
Frame ReadPixels();
bool SavePng(const std::string& path);
Stats lastFrame();
/// Lets go of GL objects, before the context goes.
void Shutdown();

}  // namespace Renderer

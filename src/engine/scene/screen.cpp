/*
 * Keeps the screen size and the game's window wishes, with each side that is set held to at least
 * one pixel.
 */
#include "engine/scene/screen.h"

#include "engine/scene/per_run.h"

namespace Screen {
namespace {
PerRun<Vec2> g_size(Vec2(1280, 720));
PerRun<Wishes> g_wishes;
}  // namespace

Vec2 size() { return g_size; }
float aspect() { return g_size->y > 0 ? g_size->x / g_size->y : 1.0f; }
void SetSize(Vec2i pixels) { g_size = Vec2(std::max(pixels.x, 1), std::max(pixels.y, 1)); }
Wishes& wishes() { return g_wishes; }

}  // namespace Screen

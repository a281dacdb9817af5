#pragma once

#include <optional>
#include <vector>

/// Where the square window of a friend's portrait stands: every friend at one cube size, its digit just inside the top
/// and its face whole, clear of the lower edge. Heights are in cubes above the ground the figure stands on.
namespace Portrait {

/// The height of the middle of a window `units` high, for a figure whose top (its digit, or whatever is highest) is at
/// `topY` and whose face cube is centred at `faceY`. A short friend stands whole in the middle.
float Centre(float topY, float faceY, float units);
/// Whether everything from `topY` down to the face fits in the window, clear of both edges.
bool Fits(float topY, float faceY, float units);
/// How far a digit whose top is at `topY` must come down for it and the face to fit the window together: over a tall
/// hat it is drawn in front of the hat's crown rather than left out.
float DigitDrop(float topY, float faceY, float units);
/// The middle of a window `units` high whose lower edge lies on the lowest of `seams` (the lower faces of the cubes)
/// that still keeps the figure's `top` inside it: a square tile shows the cubes at its lower edge whole, going on out
/// of it, never a sliver of a cube or of the legs under them. None where the figure stands whole in the window.
std::optional<float> OnASeam(float top, float units, const std::vector<float>& seams);

}  // namespace Portrait

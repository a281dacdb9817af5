#pragma once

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

}  // namespace Portrait

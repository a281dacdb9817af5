#pragma once

#include <string>
#include <vector>

#include "engine/scene/maths.h"

class Camera;

/// Points along the strokes of a traced shape, the nearest point of a stroke to the finger, and rows of letters.
namespace Games::Utils::Algebra {

/// `t` is clamped to 0..1 first.
Vec2 GetLinearPosition(float t, Vec2 aPos, Vec2 bPos);
/// Starts at `aPos`, ends at `bPos`, pulled towards `aApex` near the start and `bApex` near the end. `t` is not
/// clamped.
Vec2 GetCubicBezierPosition(float t, Vec2 aPos, Vec2 bPos, Vec2 aApex, Vec2 bApex);
/// The point of the segment from `PosA` to `PosB` nearest to `currentPosition`; `PosB` when the segment has no length.
Vec2 FindNearestPointOnLine(Vec2 currentPosition, Vec2 PosA, Vec2 PosB);
float GetDistance(Vec2 currentPos, Vec2 targetPos);

/// One letter adds `singleLetterWidth`, two add `doubleLetterWidth`, other lengths nothing; `padding` goes between.
float GetRequiredWidthForLetters(const std::vector<std::string>& array, float padding, float singleLetterWidth,
                                 float doubleLetterWidth);
/// Where the first element of a row centred on `centerPosition` stands. It is moved in by a quarter of the first
/// element's width, not a half.
Vec3 GetInitialPositionOnCenteredRow(Vec3 centerPosition, float widthOfRow, float widthOfFirstElement);

/// A pointer position, in window pixels from the bottom left, at `zDepth` in front of the camera, in the world.
Vec3 GetInputScreenToWorldPosition(const Camera& cam, float zDepth, Vec2 pointer);

}  // namespace Games::Utils::Algebra

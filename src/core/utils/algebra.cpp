/*
 * Stateless helpers that find points on lines and curves and lay out rows of letters.
 */
#include "core/utils/algebra.h"

#include "core/utils/strings.h"
#include "engine/render/camera.h"

namespace Games::Utils::Algebra {

Vec2 GetLinearPosition(float t, Vec2 aPos, Vec2 bPos) { return aPos + Clamp01(t) * (bPos - aPos); }

Vec2 GetCubicBezierPosition(float t, Vec2 aPos, Vec2 bPos, Vec2 aApex, Vec2 bApex) {
    const float u = 1 - t;
    return u * u * u * aPos + 3 * u * u * t * aApex + 3 * u * t * t * bApex + t * t * t * bPos;
}

Vec2 FindNearestPointOnLine(Vec2 currentPosition, Vec2 PosA, Vec2 PosB) {
    const Vec2 direction = PosB - PosA;
    const float lengthSquared = glm::dot(direction, direction);
    // Keeps the division below away from a zero length.
    if (lengthSquared < 1e-10f) return PosB;
    const float length = std::sqrt(lengthSquared);
    const Vec2 unit = length > 1e-5f ? direction / length : Vec2(0);
    // Projects onto the segment and clamps to its ends: for (0, 0) to (10, 0), the point (12, 3)
    // projects to 12, is cut to 10 and gives (10, 0).
    const float along = std::clamp(glm::dot(currentPosition - PosA, unit), 0.0f, length);
    return PosA + unit * along;
}

float GetDistance(Vec2 currentPos, Vec2 targetPos) { return glm::length(currentPos - targetPos); }

float GetRequiredWidthForLetters(const std::vector<std::string>& array, float padding, float singleLetterWidth,
                                 float doubleLetterWidth) {
    float width = 0;
    for (const auto& text : array) {
        const int letters = Strings::CharacterCount(text);
        if (letters == 1) width += singleLetterWidth;
        if (letters == 2) width += doubleLetterWidth;
    }
    // Three single letters 2 wide with padding 1 need 3 * 2 + 2 * 1 = 8. Texts that add no width
    // still count for padding. The size test also keeps the unsigned size() - 1 from wrapping
    // round on an empty list.
    if (array.size() > 1) width += padding * float(array.size() - 1);
    return width;
}

Vec3 GetInitialPositionOnCenteredRow(Vec3 centerPosition, float widthOfRow, float widthOfFirstElement) {
    // A row 8 wide centred on x = 0 with a first element 2 wide starts at 0 - 4 + 0.5 = -3.5.
    return {centerPosition.x - 0.5f * widthOfRow + 0.25f * widthOfFirstElement, centerPosition.y, centerPosition.z};
}

Vec3 GetInputScreenToWorldPosition(const Camera& cam, float zDepth, Vec2 pointer) {
    return cam.ScreenToWorldPoint(Vec3(pointer, zDepth));
}

}  // namespace Games::Utils::Algebra

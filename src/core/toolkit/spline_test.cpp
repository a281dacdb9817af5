/*
 * Places transforms at even distances along a smooth curve. DoPosition has Trace turn the path
 * into short straight pieces, then has Along walk them from the start for each transform. Since
 * distance is measured on the pieces, the spacing is even however unevenly the path points lie.
 */
#include "core/toolkit/spline_test.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace {

constexpr int kStepsPerSpan = 16;

// Runs from b at t = 0 to c at t = 1; a and d are not touched but set the slopes there, (c - a) /
// 2 and (d - b) / 2.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f *
           (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

/// The curve as short straight pieces.
std::vector<Vec2> Trace(const std::vector<Vec2>& points) {
    if (points.size() < 2) return points;
    std::vector<Vec2> line{points.front()};
    // Indices off either end repeat the end point, so that the outer spans have four points too:
    // with 3 points, span 1 uses 0, 1, 2 and 2.
    const auto at = [&](int i) { return points[size_t(std::clamp(i, 0, int(points.size()) - 1))]; };
    for (int span = 0; span + 1 < int(points.size()); ++span) {
        for (int step = 1; step <= kStepsPerSpan; ++step) {
            line.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(step) / kStepsPerSpan));
        }
    }
    return line;
}

/// The point that far along the line; its end beyond it.
Vec2 Along(const std::vector<Vec2>& line, float distance) {
    if (line.empty()) return Vec2(0);
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::length(line[i] - line[i - 1]);
        // With pieces 3 and 4 long, a distance of 5 uses up the first, leaves 2, and lands 2 / 4
        // of the way along the second. Pieces of no length are passed over, which avoids dividing
        // by zero.
        if (distance <= piece && piece > 0) return Lerp(line[i - 1], line[i], std::max(0.0f, distance) / piece);
        distance -= piece;
    }
    return line.back();
}

}  // namespace

void SplineTest::Bind(Fields& fields) {
    FIELDS(m_path, m_transforms, dist);
    ACTIONS(DoPosition);
}

void SplineTest::Configure(std::vector<Vec2> path, std::vector<Ref<Transform>> transforms, float step) {
    m_path = std::move(path);
    m_transforms = std::move(transforms);
    dist = step;
}

void SplineTest::DoPosition() {
    const auto line = Trace(m_path);
    std::optional<Vec2> previous;
    for (size_t i = 0; i < m_transforms.size(); ++i) {
        const Vec2 point = Along(line, dist * float(i));
        if (previous) {
            const Vec2 gap = point - *previous;
            if (double(glm::dot(gap, gap)) < 1e-10)
                Log::Info("[SplineTest] Pos is the same, must have reached the end.");
        }
        previous = point;
        if (Transform* transform = m_transforms[i].get()) transform->SetPosition(Vec3(point, 0));
    }
}

/*
 * Turns a few points into a sampled curve, drags and glides a camera along x, and shifts scenery
 * by a share of the camera's movement. The curve is kept as short straight pieces with running
 * distances; both lookups walk the pieces in order and blend within the one they stop at. Camera
 * moves are clamped to bounds set from outside. Scenery reads the camera in the late update, while
 * dragging moves it in the ordinary one.
 */
#include "hub/pathway/pathway_path.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Hub {
namespace {

constexpr int kStepsAPiece = 24;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void PathwayPath::Bind(Fields& fields) { FIELDS(m_points); }

void PathwayPath::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    Sample();
}

// Each pair of neighbours gives 24 samples and the last point closes the curve, so 3 points give 2
// * 24 + 1 = 49. Both lists must stay the same length, as PointAt indexes them together.
void PathwayPath::Sample() const {
    m_samples.clear();
    m_distances.clear();
    const size_t n = m_points.size();
    if (n == 0) return;
    for (size_t i = 0; i + 1 < n; ++i) {
        // At either end of the route there is no further neighbour, so the end point is used
        // twice.
        const Vec2 p0 = m_points[i == 0 ? 0 : i - 1], p1 = m_points[i], p2 = m_points[i + 1];
        const Vec2 p3 = m_points[std::min(i + 2, n - 1)];
        for (int step = 0; step < kStepsAPiece; ++step)
            m_samples.push_back(CatmullRom(p0, p1, p2, p3, float(step) / kStepsAPiece));
    }
    m_samples.push_back(m_points.back());
    float total = 0;
    m_distances.push_back(0);
    for (size_t i = 1; i < m_samples.size(); ++i) {
        total += glm::length(m_samples[i] - m_samples[i - 1]);
        m_distances.push_back(total);
    }
}

float PathwayPath::length() const {
    if (m_samples.empty() && !m_points.empty()) Sample();
    return m_distances.empty() ? 0 : m_distances.back();
}

Vec3 PathwayPath::PointAt(float distance) const {
    // Called for its side effect: it samples the curve if that has not happened yet.
    length();
    if (m_samples.empty()) return Vec3(0);
    if (distance <= 0) return Vec3(m_samples.front(), 0);
    for (size_t i = 1; i < m_samples.size(); ++i) {
        if (m_distances[i] >= distance) {
            const float piece = m_distances[i] - m_distances[i - 1];
            // Between distances 2 and 3, asking for 2.5 gives t = 0.5, halfway along the piece.
            const float t = piece > 0 ? (distance - m_distances[i - 1]) / piece : 0;
            return Vec3(m_samples[i - 1] + (m_samples[i] - m_samples[i - 1]) * t, 0);
        }
    }
    return Vec3(m_samples.back(), 0);
}

Vec3 PathwayPath::PointAtX(float x) const {
    length();
    if (m_samples.empty()) return Vec3(0);
    if (x <= m_samples.front().x) return Vec3(m_samples.front(), 0);
    for (size_t i = 1; i < m_samples.size(); ++i) {
        const Vec2 a = m_samples[i - 1], b = m_samples[i];
        if (b.x >= x) {
            const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
            return Vec3(a + (b - a) * t, 0);
        }
    }
    return Vec3(m_samples.back(), 0);
}

void PathwayPanAndZoom::Bind(Fields& fields) { FIELDS(m_minX, m_maxX, m_damping); }

void PathwayPanAndZoom::SetBounds(float minX, float maxX) {
    // std::clamp needs the low bound first, so the two are sorted here and may be passed in either
    // order.
    m_minX = std::min(minX, maxX);
    m_maxX = std::max(minX, maxX);
}

float PathwayPanAndZoom::Clamp(float x) const { return std::clamp(x, m_minX, m_maxX); }

void PathwayPanAndZoom::MoveTo(float x) {
    m_velocity = 0;
    Vec3 at = transform().position();
    at.x = Clamp(x);
    transform().SetPosition(at);
}

void PathwayPanAndZoom::OnEnable() {
    m_dragging = false;
    m_velocity = 0;
}

void PathwayPanAndZoom::OnUpdate() {
    const auto camera = Get<Camera>();
    const float dt = std::max(Time::delta(), 1e-4f);
    // World units a window pixel, from the height the orthographic camera shows.
    const float unitsAPixel = camera ? 2 * camera->orthographicSize() / std::max(1.0f, Screen::size().y) : 0.01f;
    Vec3 at = transform().position();
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        // The first frame of a touch only records where the finger is; measuring from an older
        // position would make the camera jump.
        if (touch.phase == TouchPhase::Began || !m_dragging) {
            m_dragging = true;
            m_lastPixelX = touch.position.x;
            m_velocity = 0;
        } else {
            const float moved = (touch.position.x - m_lastPixelX) * unitsAPixel;
            m_lastPixelX = touch.position.x;
            // The land follows the finger, so the camera goes the other way: at 0.01 units a
            // pixel, 50 pixels right moves it 0.5 left.
            at.x = Clamp(at.x - moved);
            // Averaging with the previous speed keeps one uneven frame from deciding the glide.
            m_velocity = Lerp(m_velocity, -moved / dt, 0.5f);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) m_dragging = false;
    } else {
        m_dragging = false;
        if (std::abs(m_velocity) > 0.01f) {
            at.x = Clamp(at.x + m_velocity * dt);
            if (at.x == m_minX || at.x == m_maxX) m_velocity = 0;
            // The exponential makes the slowing depend on time passed, not on the number of
            // frames.
            m_velocity *= std::exp(-m_damping * dt);
        }
    }
    transform().SetPosition(at);
}

void PathwayParallax::Bind(Fields& fields) { FIELDS(m_camera, m_follow); }

void PathwayParallax::OnWake() {
    m_home = transform().localPosition();
    if (m_camera) m_cameraHome = m_camera->transform().position().x;
}

void PathwayParallax::OnLateUpdate() {
    if (!m_camera) return;
    const float moved = m_camera->transform().position().x - m_cameraHome;
    // Worked out from the home position each time, so no error builds up: a camera 10 units on
    // with a share of 0.5 puts the layer 5 units from home.
    transform().SetLocalPosition(m_home + Vec3(moved * m_follow, 0, 0));
}

}  // namespace Hub

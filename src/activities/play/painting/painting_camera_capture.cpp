#include "activities/play/painting/painting_camera_capture.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

void PaintinCameraCapture::Bind(Fields& fields) { FIELDS(m_captureRect); }

void PaintinCameraCapture::Capture(Callback<Shared<Texture>> callback) {
    m_callback = std::move(callback);
    m_capture = true;
}

Rect PaintinCameraCapture::RectTransformToScreenSpace(const RectTransform& rect) {
    const Bounds bounds = rect.worldBounds();
    const Ref<Canvas> canvas = rect.gameObject().GetInParent<Canvas>();
    if (!canvas) return {Vec2(bounds.min), Vec2(bounds.max)};
    const Vec2 p0 = canvas->WorldToScreen(bounds.min), p2 = canvas->WorldToScreen(bounds.max);
    return {p0, p2};
}

void PaintinCameraCapture::OnLateUpdate() {
    if (!m_capture) return;
    m_capture = false;
    // Drawn here, not taken from the last frame shown: that one may still have had the menus, and a window that is
    // not drawn every frame may have none at all.
    Renderer::Draw();
    const Renderer::Frame frame = Renderer::ReadPixels();
    Rect area{Vec2(0), Vec2(float(frame.width), float(frame.height))};
    if (m_captureRect && m_captureRect->rect())
        area = area.Intersection(RectTransformToScreenSpace(*m_captureRect->rect()));
    // Whole pixels inside the rectangle only, so that no sliver of what is around it shows at an edge.
    const int x0 = int(std::ceil(area.min.x)), y0 = int(std::ceil(area.min.y));
    const int width = int(std::floor(area.max.x)) - x0, height = int(std::floor(area.max.y)) - y0;
    Shared<Texture> picture;
    if (width > 0 && height > 0 && frame.rgba.size() >= size_t(frame.width) * frame.height * 4) {
        // Window pixels and the texture's rows count from the bottom; the frame's rows go from the top.
        std::vector<uint8_t> rgba(size_t(width) * height * 4);
        for (int row = 0; row < height; ++row) {
            const int frameRow = frame.height - 1 - (y0 + row);
            const uint8_t* from = frame.rgba.data() + (size_t(frameRow) * frame.width + x0) * 4;
            uint8_t* to = rgba.data() + size_t(row) * width * 4;
            for (int x = 0; x < width; ++x) {
                to[x * 4 + 0] = from[x * 4 + 0];
                to[x * 4 + 1] = from[x * 4 + 1];
                to[x * 4 + 2] = from[x * 4 + 2];
                to[x * 4 + 3] = 255;  // the picture keeps no alpha
            }
        }
        picture = Texture::FromPixels(width, height, std::move(rgba));
        picture->Apply();
    }
    auto callback = std::exchange(m_callback, {});
    if (callback) callback(picture);
}

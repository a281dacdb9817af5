#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class RectTransform;

/// Reads a rectangle of the screen into a picture, from a frame drawn just for it.
class PaintinCameraCapture : public Component {
public:
    void Bind(Fields& fields) override;

    /// The picture reaches `callback` at the end of this frame; empty when the rectangle is off the screen.
    void Capture(Callback<Shared<Texture>> callback);
    bool pending() const { return m_capture; }
    /// The rectangle in window pixels counted from the bottom left: x, y, width, height.
    static Rect RectTransformToScreenSpace(const RectTransform& rect);

    Ref<GameObject> m_captureRect;

private:
    void OnLateUpdate() override;

    bool m_capture = false;
    Callback<Shared<Texture>> m_callback;
};

#pragma once

#include "engine/engine.h"
#include "engine/input/pointer.h"

class SpriteRenderer;

/// The big tick of the grouped game that the child presses when they think the count is right. It pops in once
/// the first group lands and squashes under the finger.
class CountingButtonContinue : public Component, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    void Bind(Fields& fields) override;

    Event<> EVENT_CLICK;

    void Show();
    void Hide();
    bool shown() const { return m_enabled; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnWake() override;

    bool m_enabled = false;
};

/// The panel that rises behind the answer buttons of the counting quiz, over a dimmed scene.
class CountingQuizPopover : public Component {
public:
    void Bind(Fields& fields) override;

    void ForceHide();
    void Show();
    void Hide(float delay);

    Ref<SpriteRenderer> m_overlay;
    Ref<GameObject> m_panel;
    float m_hideYPos = -7.8f, m_showYPos = -2.8f;

private:
    void OnWake() override { ForceHide(); }
};

/// An authoring aid: spreads the children of a box evenly across it, a column for every few of them.
class CountingDotlingsLayoutTool : public Component {
public:
    void Bind(Fields& fields) override;
    void Layout();

    int m_groupsOf = 1;
};

/*
 * Drives the grouped game's continue button, the quiz's rising panel and a tool that spaces
 * children across a box. The button and the panel work alike: showing switches the object on
 * before the tween, and hiding switches it off only once the tween has ended, so the way out can
 * be seen. New tweens cancel the ones running on the same object, so a quick change of direction
 * doesn't leave two pulling at once.
 */
#include "activities/learning/counting/counting_widgets.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

void CountingButtonContinue::Bind(Fields& fields) { FIELDS(EVENT_CLICK); }

void CountingButtonContinue::OnWake() {
    m_enabled = false;
    gameObject().SetActive(false);
    transform().SetLocalScale(0);
}

void CountingButtonContinue::Show() {
    // m_enabled flips as soon as Show or Hide is called, not when the tween ends, so repeated
    // calls don't restart the animation.
    if (m_enabled) return;
    m_enabled = true;
    gameObject().SetActive(true);
    // Drops a shrink still running from Hide, whose completion would switch the button off again.
    CancelTweens(gameObject());
    TweenScale(gameObject(), 1, 0.5f).Ease(Ease::OutBack);
}

void CountingButtonContinue::Hide() {
    if (!m_enabled) return;
    m_enabled = false;
    CancelTweens(gameObject());
    TweenScale(gameObject(), 0, 0.2f).Ease(Ease::OutSine).OnComplete(this, [this] { gameObject().SetActive(false); });
}

void CountingButtonContinue::OnPointerDown(const PointerEvent&) {
    CancelTweens(gameObject());
    TweenScale(gameObject(), Vec3(0.8f, 0.8f, transform().localScale().z), 0.2f).Ease(Ease::InOutSine);
}

void CountingButtonContinue::OnPointerUp(const PointerEvent&) {
    CancelTweens(gameObject());
    TweenScale(gameObject(), 1, 0.2f).Ease(Ease::InOutSine);
}

void CountingButtonContinue::OnPointerClick(const PointerEvent&) { EVENT_CLICK(); }

// The quiz's popover.

void CountingQuizPopover::Bind(Fields& fields) { FIELDS(m_overlay, m_panel, m_hideYPos, m_showYPos); }

// Puts the panel and overlay straight into their hidden pose; it also ends the animated Hide, so
// both routes leave the same starting point for Show.
void CountingQuizPopover::ForceHide() {
    if (m_overlay) CancelTweens(m_overlay->gameObject());
    if (m_panel) CancelTweens(m_panel);
    gameObject().SetActive(false);
    if (m_overlay) m_overlay->SetAlpha(0);
    if (m_panel) {
        Vec3 position = m_panel->transform().localPosition();
        position.y = m_hideYPos;
        m_panel->transform().SetLocalPosition(position);
    }
}

void CountingQuizPopover::Show() {
    gameObject().SetActive(true);
    if (m_panel) {
        CancelTweens(m_panel);
        TweenMoveLocal(m_panel, Axis::Y, m_showYPos, 0.3f).Delay(0.2f).Ease(Ease::OutBack);
    }
    if (m_overlay) {
        CancelTweens(m_overlay->gameObject());
        TweenAlpha(m_overlay->gameObject(), 0.4f, 0.3f);
    }
}

void CountingQuizPopover::Hide(float delay) {
    if (m_panel) {
        CancelTweens(m_panel);
        TweenMoveLocal(m_panel, Axis::Y, m_hideYPos, 0.3f).Delay(delay).Ease(Ease::InSine);
    }
    if (!m_overlay) {
        // Without an overlay there is no fade to finish on, so a plain delay stands in. It matches
        // the fade's timing: 0.25 seconds of lag plus 0.3 of fading, 0.55 after the given delay.
        TweenDelay(gameObject(), delay + 0.55f, {this, &CountingQuizPopover::ForceHide});
        return;
    }
    CancelTweens(m_overlay->gameObject());
    TweenAlpha(m_overlay->gameObject(), 0, 0.3f)
        .Delay(delay + 0.25f)
        .OnComplete(this, &CountingQuizPopover::ForceHide);
}

// The layout tool.

void CountingDotlingsLayoutTool::Bind(Fields& fields) {
    FIELDS(m_groupsOf);
    ACTIONS(Layout);
}

void CountingDotlingsLayoutTool::Layout() {
    const Ref<BoxCollider2D> box = Get<BoxCollider2D>();
    if (!box) {
        Log::Info("[CountingDotlingsLayoutTool] No Box Collider Attached To GameObject: {}", name());
        return;
    }
    const auto& children = gameObject().children();
    if (children.empty() || m_groupsOf < 1) return;
    const float width = box->size.x;
    // Ten children in groups of 2 make 5 columns; in a box 10 wide the step is 2 and the columns
    // sit at -4, -2, 0, 2 and 4. Children of one column share x and keep their own y. The floor of
    // 1 avoids dividing by zero when there are fewer children than a group.
    const int columns = std::max(1, int(children.size()) / m_groupsOf);
    const float step = width / float(columns);
    float x = step / 2 - width / 2;
    int inColumn = 0;
    for (const auto& child : children) {
        if (!child) continue;
        Vec3 position = child->transform().localPosition();
        position.x = x;
        child->transform().SetLocalPosition(position);
        if (++inColumn == m_groupsOf) {
            inColumn = 0;
            x += step;
        }
    }
}

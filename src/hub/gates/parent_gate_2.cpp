/*
 * Asks for a year in four boxes and passes when the age it gives lies from minAge to kMaxAge. The
 * boxes' text is the only record of the input: each digit is written there, and CheckAge reads it
 * back after every tap, doing nothing until all are filled. Passing and closing both set m_done,
 * raise Event_Complete and destroy the gate after a short delay, while a wrong year shakes the
 * target and empties the boxes.
 */
#include "hub/gates/parent_gate_2.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "core/audio/audio_manager.h"
#include "core/locale/localization.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace Hub {
namespace {

constexpr float kCloseDelay = 0.5f;  // seconds between the result and the gate going
constexpr float kWrongPause = 0.5f;  // seconds that a wrong year stays shown

}  // namespace

void ParentGate2::Bind(Fields& fields) {
    FIELDS(textBoxes, minAge, _shakeTarget, _shakePower, _voAskGrownup, _sfxTap, _prompt, _promptKey);
    ACTIONS(OnClickNumber, OnClickTextBox, OnClickClose);
}

void ParentGate2::OnWake() {
    _index = 0;
    if (_prompt && !_promptKey.empty()) _prompt->text = Localization::Text(_promptKey);
    if (_voAskGrownup && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(_voAskGrownup, 0.3f);
}

void ParentGate2::OnClickNumber(int num) {
    if (m_done || num < 0 || num > 9) return;
    PlayTap();
    if (const auto& box = textBoxes[size_t(std::clamp(_index, 0, 3))]) box->text = std::to_string(num);
    _index = std::min(_index + 1, 3);
    CheckAge();
}

void ParentGate2::OnClickTextBox(int index) {
    if (index >= 0 && index < 4) _index = index;
}

void ParentGate2::OnClickClose() {
    if (m_done) return;
    PlayTap();
    // Set before the event is raised, so that nothing tapped during the closing delay can complete
    // the gate a second time.
    m_done = true;
    Event_Complete(false);
    Invoke(&ParentGate2::DestroyParent, kCloseDelay);
}

// Builds the year digit by digit: 1, 9, 8, 0 gives 1, 19, 198, 1980, which in 2024 makes 44. Only
// calendar years count, so the result can be one too high before the birthday, and a year still to
// come gives a negative age.
std::optional<int> ParentGate2::TypedAge() const {
    int year = 0;
    for (const auto& box : textBoxes) {
        // A box that does not hold one digit is still waiting for it.
        if (!box || box->text.size() != 1 || !std::isdigit(static_cast<unsigned char>(box->text[0]))) return {};
        year = year * 10 + (box->text[0] - '0');
    }
    return Time::LocalNow().year - year;
}

void ParentGate2::CheckAge() {
    const auto age = TypedAge();
    if (!age) return;
    if (*age >= minAge && *age <= kMaxAge) {
        m_done = true;
        Event_Complete(true);
        Invoke(&ParentGate2::DestroyOwnObject, kCloseDelay);
        return;
    }
    Wrong();
}

void ParentGate2::Wrong() {
    Shake();
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("audio/wrong");
    // Digits are still accepted during the pause, so a second wrong year can follow; dropping the
    // earlier Clear gives it a full pause too.
    CancelInvoke(&ParentGate2::Clear);
    Invoke(&ParentGate2::Clear, kWrongPause);
}

void ParentGate2::Clear() {
    for (const auto& box : textBoxes) {
        // An underscore is not a digit, so TypedAge counts the box as unfilled.
        if (box) box->text = "_";
    }
    _index = 0;
}

void ParentGate2::Shake() {
    if (!_shakeTarget) return;
    const Vec3 home = _shakeTarget->transform().localPosition();
    const float power = _shakePower;
    CancelTweens(*_shakeTarget);
    TweenValue(*_shakeTarget, 0, 1, 0.45f, Callback<float>(this, [this, home, power](float t) {
        if (!_shakeTarget) return;
        // Three full swings that fade out as t goes to 1. The offset is zero at both ends, so the
        // target finishes at home.
        const float offset = std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t) * power;
        _shakeTarget->transform().SetLocalPosition(home + Vec3(offset, 0, 0));
    }));
}

void ParentGate2::PlayTap() {
    if (_sfxTap && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_sfxTap);
}

// A gate made from a template goes with all of it, its blocker too; one built otherwise takes its own object
// when passed and its parent when closed.
void ParentGate2::DestroyOwnObject() {
    GameObject* made = gameObject().TemplateRoot();
    Destroy(made ? *made : gameObject());
}

void ParentGate2::DestroyParent() {
    GameObject* made = gameObject().TemplateRoot();
    GameObject* parent = gameObject().parent();
    Destroy(made ? *made : parent ? *parent : gameObject());
}

}  // namespace Hub

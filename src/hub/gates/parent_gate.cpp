/*
 * Draws random places in the word list each time the gate is enabled, shows the words there, and
 * compares the digits tapped with those places. Show and Hide only switch the object on and off,
 * so a fresh draw comes from enabling it. The code is judged as soon as no entry is missing: a
 * right one raises Event_Success after correctDuration, a wrong one is cleared after wrongDuration
 * and the same words stay.
 */
#include "hub/gates/parent_gate.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hub {

void ParentGate::Bind(Fields& fields) {
    FIELDS(textCodeDisplay, codeLen, correctDuration, wrongDuration, codes, textBoxes, boxImages, colorNormal,
           colorCorrect, colorWrong, modalBlock, btnClose);
    ACTIONS(Show, OnClickNumber, OnClickTextBox, OnCloseClick);
}

void ParentGate::OnWake() {
    if (btnClose) btnClose->onClick.Add(this, &ParentGate::OnCloseClick);
}

void ParentGate::Show() { SetActive(true); }

void ParentGate::Hide(bool autoDestroy) {
    SetActive(false);
    if (!autoDestroy) return;
    // A gate made from a template goes with all of it, its blocker too.
    GameObject* made = gameObject().TemplateRoot();
    Destroy(made ? *made : gameObject());
}

void ParentGate::OnEnable() {
    codeValues.clear();
    std::string shown;
    // Places count from 0 and may repeat: if 2, 0, 2, 1 are drawn, those are the digits to tap.
    for (int i = 0; i < codeLen && !codes.empty(); ++i) {
        codeValues.push_back(Random::Range(0, int(codes.size())));
        shown += (i ? ", " : "") + codes[size_t(codeValues.back())];
    }
    ClearInput();
    if (textCodeDisplay) textCodeDisplay->text = shown;
    index = 0;
}

void ParentGate::ClearInput() {
    // -1 marks an entry not yet filled, which CheckCode looks for.
    userCode.assign(size_t(std::max(codeLen, 0)), -1);
    for (const auto& box : textBoxes) {
        if (box) box->text.clear();
    }
    Tint(colorNormal);
    isTestingCode = false;
}

void ParentGate::OnClickNumber(int num) {
    if (isTestingCode || userCode.empty()) return;
    const size_t at = size_t(std::clamp(index, 0, int(userCode.size()) - 1));
    userCode[at] = num;
    if (at < textBoxes.size() && textBoxes[at]) textBoxes[at]->text = std::to_string(num);
    index = std::min(index + 1, 3);
    CheckCode();
}

void ParentGate::OnClickTextBox(int boxIndex) {
    if (boxIndex >= 0 && boxIndex < int(userCode.size())) index = boxIndex;
}

void ParentGate::OnCloseClick() {
    Hide(false);
    Event_Close();
}

void ParentGate::CheckCode() {
    if (std::ranges::count(userCode, -1) > 0) return;
    isTestingCode = true;
    // A gate whose words were never drawn cannot be passed.
    if (!codeValues.empty() && userCode == codeValues) {
        Tint(colorCorrect);
        // isTestingCode stays set after a right code, so later number taps cannot change the
        // answer.
        Invoke(&ParentGate::RaiseSuccess, correctDuration);
        return;
    }
    index = 0;
    Tint(colorWrong);
    Invoke(&ParentGate::ClearInput, wrongDuration);
}

void ParentGate::RaiseSuccess() { Event_Success(true); }

void ParentGate::Tint(Color color) {
    for (const auto& box : textBoxes) {
        if (box) box->SetColor(color);
    }
    for (const auto& image : boxImages) {
        if (image) image->SetColor(color);
    }
}

}  // namespace Hub

/*
 * Shows a character's number as digit sprites or as text, and turns it to match the main camera.
 * Init picks the set of slots that fits the digit count, hides the other sets and fills the chosen
 * one through Show.
 */
#include "characters/digit/pipling_sprite.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/transform.h"

void PiplingSprite::Bind(Fields& fields) {
    FIELDS(_digitSingle, _digitDouble01, _digitDouble02, _digitTriple01, _digitTriple02, _digitTriple03, numbers);
}

// Turns it at once, without waiting for the first late update.
void PiplingSprite::OnWake() { OnLateUpdate(); }

void PiplingSprite::Init(int tallycubeId) {
    if (tallycubeId <= 0) {
        SetActive(false);
        return;
    }
    SetActive(true);
    // The slots hold three digits at most; a larger number leaves the digits as they were.
    if (tallycubeId >= 1000) return;
    // Text stands in only when there are fewer than ten digit pictures.
    if (auto* label = gameObject().FindComponent<TextRenderer>(); label && numbers.size() < 10) {
        label->text = std::to_string(tallycubeId);
        return;
    }
    const std::vector<Ref<SpriteRenderer>> single{_digitSingle}, pair{_digitDouble01, _digitDouble02},
        triple{_digitTriple01, _digitTriple02, _digitTriple03};
    std::vector<int> digits;
    // Digits come off the right and go in at the front: 407 yields 7, 0, 4 and is stored as 4, 0,
    // 7.
    for (int rest = tallycubeId; rest > 0; rest /= 10) digits.insert(digits.begin(), rest % 10);
    const auto& used = digits.size() == 1 ? single : digits.size() == 2 ? pair : triple;
    for (const auto* slots : {&single, &pair, &triple}) {
        for (const auto& slot : *slots) {
            if (slot) slot->SetActive(slots == &used);
        }
    }
    Show(used, digits);
}

void PiplingSprite::Show(const std::vector<Ref<SpriteRenderer>>& slots, const std::vector<int>& digits) {
    for (size_t i = 0; i < slots.size() && i < digits.size(); ++i) {
        if (slots[i] && size_t(digits[i]) < numbers.size()) slots[i]->sprite = numbers[size_t(digits[i])];
    }
}

void PiplingSprite::OnLateUpdate() {
    if (const auto camera = Camera::main()) transform().SetRotation(camera->transform().rotation());
}

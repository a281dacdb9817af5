/*
 * Runs the cards of the equation row through one cycle: a Setup fills in the content and leaves
 * the card at scale zero, and Show later grows it into place. Visibility is purely the scale of
 * m_innerContent, so a waiting card stays active. The subclasses differ in which Setup overload
 * they override and what they fill. The mirrored state is kept apart from the scale, because
 * hiding wipes the sign that the scale would carry.
 */
#include "activities/learning/quiz/quiz_ui_equation_card.h"

#include "characters/assets/character_game_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void QuizUIEquationCard::Bind(Fields& fields) { FIELDS(m_innerContent); }

void QuizUIEquationCard::OnDestroy() {
    if (m_innerContent) CancelTweens(m_innerContent);
}

void QuizUIEquationCard::Conceal() {
    if (m_innerContent) m_innerContent->transform().SetLocalScale(0);
}

// The base versions do nothing, so a kind of content that a card does not override is ignored, and
// the card is not concealed either.
void QuizUIEquationCard::Setup(const Shared<CharacterGameAsset>&, const std::string&) {}
void QuizUIEquationCard::Setup(const Shared<Sprite>&) {}
void QuizUIEquationCard::Setup(const std::string&) {}

void QuizUIEquationCard::Show(float delay) {
    if (!m_innerContent) return;
    m_innerContent->transform().SetLocalScale(0);
    // The target x is -1 for a flipped card, so it grows out mirrored.
    TweenScale(m_innerContent, Vec3(m_flipped ? -1 : 1, 1, 1), 0.25f).Delay(delay).Ease(Ease::OutBack);
}

void QuizUIEquationCard::ForceHide() {
    if (!m_innerContent) return;
    // A reveal still running or waiting out its delay would otherwise scale the card up again.
    CancelTweens(m_innerContent);
    m_innerContent->transform().SetLocalScale(0);
}

void QuizUIEquationCard::Flip() {
    m_flipped = !m_flipped;
    if (!m_innerContent) return;
    Vec3 scale = m_innerContent->transform().localScale();
    // On a hidden card this negates zero and changes nothing visible; m_flipped is what carries
    // the mirroring to the next Show.
    scale.x = -scale.x;
    m_innerContent->transform().SetLocalScale(scale);
}

void QuizUIEquationCardTallycube::Bind(Fields& fields) {
    QuizUIEquationCard::Bind(fields);
    FIELDS(m_tallycube, m_value);
}

void QuizUIEquationCardTallycube::Setup(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose) {
    Conceal();
    // Numbers this call, so that a pose requested by an earlier Setup can be told apart when it
    // arrives late.
    ++m_setupCount;
    if (m_value) m_value->text = characterAsset ? std::to_string(characterAsset->number()) : "";
    if (m_tallycube) {
        // The old picture goes at once and the image stays transparent until the new pose has
        // loaded, or for good if none does.
        m_tallycube->sprite = nullptr;
        m_tallycube->SetAlpha(0);
    }
    if (!characterAsset || characterAsset->m_textureAssets.empty()) return;
    const Ref<QuizUIEquationCardTallycube> self(this);
    const int setup = m_setupCount;
    // without a pose of its own, a friend shows its portrait, at the cube size that every friend's card shares
    characterAsset->LoadPose(pose.empty() ? CharacterGameAsset::c_PORTRAIT : pose,
                             [self, setup](Shared<Sprite> sprite) {
                                 // The card may have been destroyed or set up again while the pose
                                 // was loading; a stale or empty result is dropped.
                                 if (!self || self->m_setupCount != setup || !self->m_tallycube || !sprite) return;
                                 self->m_tallycube->sprite = std::move(sprite);
                                 self->m_tallycube->SetAlpha(1);
                                 // With its picture, the character's number moves to the card's foot.
                                 if (self->m_value && self->m_value->rect()) self->m_value->style.fontSize *= 0.6f;
                             });
}

void QuizUIEquationCardPipling::Bind(Fields& fields) {
    QuizUIEquationCard::Bind(fields);
    FIELDS(m_value);
}

void QuizUIEquationCardPipling::Setup(const std::string& text) {
    Conceal();
    if (m_value) m_value->text = text;
}

void QuizUIEquationCardSprite::Bind(Fields& fields) {
    QuizUIEquationCard::Bind(fields);
    FIELDS(m_image);
}

void QuizUIEquationCardSprite::Setup(const Shared<Sprite>& sprite) {
    Conceal();
    if (!m_image) return;
    m_image->sprite = sprite;
    // An image without a sprite is made transparent.
    m_image->SetAlpha(sprite ? 1 : 0);
}

void QuizUIEquationCardSymbol::Bind(Fields& fields) {
    QuizUIEquationCard::Bind(fields);
    FIELDS(m_symbol);
}

void QuizUIEquationCardSymbol::Setup(const std::string& text) {
    Conceal();
    if (m_symbol) m_symbol->text = text;
}

/*
 * Runs one tappable answer card. A setup call picks the look and the value, pictures arrive later
 * through callbacks, and Show, Hide and the pointer handlers move and tint the card. Each setup
 * raises m_setupCount, and a picture whose remembered count no longer matches is dropped, so a
 * card set up again is not overwritten by a late picture. Figures take two steps: the picture is
 * measured and announced, then ShowFigure or FitFigures gives it its size. ForceHide blocks Show
 * and Hide until the next setup clears the flag.
 */
#include "hub/widgets/quiz_answer_button.h"

#include <algorithm>
#include <map>

#include "characters/assets/character_game_asset.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "hub/widgets/quiz_question_object.h"

namespace {
constexpr float kPopSeconds = 0.25f;
constexpr float kColorSeconds = 0.25f;
constexpr float kPressSeconds = 0.1f;
constexpr float kFigureAbove = 0.15f;  // cubes of air over a figure's digit
}  // namespace

void QuizAnswerButton::Bind(Fields& fields) {
    FIELDS(m_figurePixelsPerCube, m_figureMostCube, m_figureLeastCube, m_enabledColor, m_disabledColor, m_selectedColor,
           m_correctColor, m_stateMachine, m_stateImage, m_statePipling, m_stateTallycube, m_background,
           m_valueBackground, m_imageImage, m_piplingText, m_tallyncubeValueText, m_tallycubeImage,
           m_tallycubeImageSize, m_tallycubeContainer, m_targetYPos);
}

// Leaves the card at scale 0, at its lower place and untappable. The collider is fetched first
// because SetClickable can only switch it once m_collider is set.
void QuizAnswerButton::OnWake() {
    m_collider = Get<Collider>();
    Vec3 position = transform().localPosition();
    position.y = m_targetYPos;
    transform().SetLocalPosition(position);
    transform().SetLocalScale(0);
    SetClickable(false);
}

// The tints run on the backgrounds' own game objects, so those are cancelled as well as the card's
// own tweens.
void QuizAnswerButton::OnDestroy() {
    CancelTweens(gameObject());
    if (m_background) CancelTweens(m_background->gameObject());
    if (m_valueBackground) CancelTweens(m_valueBackground->gameObject());
}

void QuizAnswerButton::ShowLook(const Ref<GameObject>& look) {
    if (m_stateMachine && look) m_stateMachine->ChangeState(Node(look));
}

// Without a character the look still changes, but the value is -1, the text is blank and no
// picture is asked for.
void QuizAnswerButton::SetupTallycube(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose) {
    // A character without pictures of its own is shown by its numeral.
    if (characterAsset && characterAsset->m_textureAssets.empty()) {
        SetupPipling(characterAsset->number());
        return;
    }
    m_forceHide = false;
    m_figureMode = false;
    ++m_setupCount;
    m_value = characterAsset ? characterAsset->number() : -1;
    if (m_tallyncubeValueText) m_tallyncubeValueText->text = m_value >= 0 ? std::to_string(m_value) : "";
    // The old picture goes at once, so the card does not show the previous character beside the
    // new number while loading.
    if (m_tallycubeImage) m_tallycubeImage->sprite = nullptr;
    if (characterAsset) {
        // Copied after the count was raised, so it names this setup; the callback compares it with
        // the count at the time the picture comes.
        const int setup = m_setupCount;
        const Ref<QuizAnswerButton> self(this);
        auto arrived = [self, setup](Shared<Sprite> sprite) {
            if (self && self->m_setupCount == setup) self->HandleZivavevuvIpriteLoaded(std::move(sprite));
        };
        if (pose.empty()) {
            // every friend at the one cube size that the cards share: a tall friend shows its top
            characterAsset->LoadPortrait(arrived);
        } else {
            characterAsset->LoadPose(pose, arrived);
        }
    }
    ShowLook(m_stateTallycube);
}

// A null sprite clears the picture and leaves scale and place alone, as does a box with a zero
// side for the sprite it gets.
void QuizAnswerButton::HandleZivavevuvIpriteLoaded(Shared<Sprite> sprite) {
    if (!m_tallycubeImage) return;
    // Each picture is fitted to its card so that none stands out of it; portraits, being all of one cube size, stay so.
    if (sprite && m_tallycubeImageSize.x > 0 && m_tallycubeImageSize.y > 0) {
        const Vec2 size = sprite->size();
        if (size.x > 0 && size.y > 0) {
            // The smaller ratio keeps both sides inside the box: a 4 by 3 picture in a 2 by 2 box
            // takes min(0.5, 0.67) = 0.5 and is drawn 2 by 1.5.
            const float scale = std::min(m_tallycubeImageSize.x / size.x, m_tallycubeImageSize.y / size.y);
            m_tallycubeImage->transform().SetLocalScale(scale);
            // whatever its pivot, the picture's foot rests where the card's floor is
            if (!m_tallycubeFloor) m_tallycubeFloor = m_tallycubeImage->transform().localPosition().y;
            // The floor is read for the first picture only, since this y is then overwritten;
            // reading it each time would add up the offsets. With the pivot at half height, a
            // picture 3 high at scale 0.5 is raised by 0.75.
            Vec3 at = m_tallycubeImage->transform().localPosition();
            at.y = *m_tallycubeFloor + sprite->pivot().y * size.y * scale;
            m_tallycubeImage->transform().SetLocalPosition(at);
        }
    }
    m_tallycubeImage->sprite = std::move(sprite);
}

// Drops the previous figure and its measure, so figureCubes gives 0 and FitFigures passes this
// card over until the new picture is in.
void QuizAnswerButton::SetupFigure(const Shared<CharacterGameAsset>& characterAsset) {
    if (!characterAsset || characterAsset->m_textureAssets.empty()) {
        SetupPipling(characterAsset ? characterAsset->number() : -1);
        return;
    }
    m_forceHide = false;
    m_figureMode = true;
    m_figure = nullptr;
    m_figureExtent.reset();
    ++m_setupCount;
    m_value = characterAsset->number();
    if (m_tallyncubeValueText) m_tallyncubeValueText->text = std::to_string(m_value);
    if (m_tallycubeImage) m_tallycubeImage->sprite = nullptr;
    const int setup = m_setupCount;
    const Ref<QuizAnswerButton> self(this);
    characterAsset->LoadSprite(CharacterGameAsset::c_FIGURE, [self, setup](Shared<Sprite> sprite) {
        if (self && self->m_setupCount == setup) self->HandleFigureLoaded(std::move(sprite));
    });
    ShowLook(m_stateTallycube);
}

void QuizAnswerButton::HandleFigureLoaded(Shared<Sprite> sprite) {
    if (!sprite || !sprite->texture()) return;
    // Where the friend stands in its picture, looked up once a friend: its pixels are decoded for it.
    static std::map<int, FigureExtent> seen;
    // Measures are shared by all cards through the number in m_value, so figures of one number
    // must be framed alike.
    const Texture* texture = sprite->texture().get();
    auto found = seen.find(m_value);
    if (found == seen.end()) {
        const std::vector<uint8_t>& pixels = texture->GetPixels();
        const int width = texture->width(), height = texture->height();
        // Cut to the texture's own bounds, so the loops below cannot index outside the pixels.
        const Rect rect = sprite->rect().Intersection({Vec2(0), Vec2(float(width), float(height))});
        // Starts inside out: for a rect from 0 to 64, left is 64 and right is -1. The first
        // painted texel sets both, and if none is found right stays below left, which is tested
        // after the loops.
        FigureExtent extent{int(rect.max.x), int(rect.max.y), int(rect.min.x) - 1, int(rect.min.y) - 1};
        // Four bytes a texel. A shorter buffer skips the loops and ends in the same fallback as an
        // empty picture.
        const bool readable = pixels.size() >= size_t(width) * size_t(height) * 4;
        for (int y = int(rect.min.y); readable && y < int(rect.max.y); ++y) {
            for (int x = int(rect.min.x); x < int(rect.max.x); ++x) {
                // The fourth byte is the opacity; below 64 of 255, about a quarter, a texel counts
                // as unpainted, so faint edges do not widen the extent.
                if (pixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] < 64) continue;
                // Right and top lie one past the last painted texel, so a difference is a size:
                // texels 10 to 19 give 10 and 20, a width of 10.
                extent.left = std::min(extent.left, x), extent.right = std::max(extent.right, x + 1);
                extent.bottom = std::min(extent.bottom, y), extent.top = std::max(extent.top, y + 1);
            }
        }
        if (extent.right <= extent.left) {
            // nothing to measure it by: fitted to the card on its own, as a pose is
            m_figureMode = false;
            // With figure mode off, figureCubes gives 0 and the card keeps this fit. Nothing is
            // cached and the event is not raised.
            HandleZivavevuvIpriteLoaded(std::move(sprite));
            return;
        }
        found = seen.emplace(m_value, extent).first;
    }
    // The picture is only stored here, not shown. Both it and the extent must be set before the
    // event, as a listener may call ShowFigure straight away.
    m_figure = std::move(sprite);
    m_figureExtent = found->second;
    EVENT_FIGURE_ARRIVED(this);
}

// A figure 128 texels high at 64 texels a cube is 2 cubes, and 2.15 with the air above its digit.
float QuizAnswerButton::figureCubes() const {
    if (!m_figureMode || !m_figureExtent || m_figurePixelsPerCube <= 0) return 0;
    return float(m_figureExtent->top - m_figureExtent->bottom) / m_figurePixelsPerCube + kFigureAbove;
}

// Cuts a window as large as the card's box out of the texture and scales it to fit. At 64 texels
// and 0.5 units a cube there are 128 texels a unit, so a box 2 units high spans 256 texels.
void QuizAnswerButton::ShowFigure(float unitsPerCube) {
    if (!m_figureMode || !m_figure || !m_figureExtent || !m_tallycubeImage || unitsPerCube <= 0) return;
    const Vec2 box = m_tallycubeImageSize;
    if (box.x <= 0 || box.y <= 0) return;
    const FigureExtent& extent = *m_figureExtent;
    const float texelsPerUnit = m_figurePixelsPerCube / unitsPerCube;
    const float above = kFigureAbove * m_figurePixelsPerCube;
    // Whole from its feet when it fits; else from its digit down, as far as the card reaches.
    const float high = box.y * texelsPerUnit;
    const bool whole = float(extent.top - extent.bottom) + above <= high;
    const Rect texture{Vec2(0), m_figure->texture()->size()};
    const float middle = float(extent.left + extent.right) / 2;
    // A figure painted from 10 to 400 with 9.6 texels of air does not fit 256, so its window runs
    // from 153.6 to 409.6: the digit stays and the feet are cut off.
    Rect window{{middle - box.x * texelsPerUnit / 2, whole ? float(extent.bottom) : float(extent.top) + above - high},
                {middle + box.x * texelsPerUnit / 2, whole ? float(extent.bottom) + high : float(extent.top) + above}};
    // Clamping can leave the friend off the window's centre, so the pivot is worked out after it:
    // a middle of 40 in a window from 0 to 100 gives 0.4.
    window = {glm::max(window.min, texture.min), glm::min(window.max, texture.max)};
    if (window.size().x <= 0 || window.size().y <= 0) return;
    // pivoted at the middle of the card's floor
    const Vec2 pivot{(middle - window.min.x) / window.size().x, 0};
    const float ppu = m_figure->pixelsPerUnit();
    m_tallycubeImage->sprite = Sprite::Create(m_figure->texture(), window, pivot, ppu);
    // Cancels the sprite's own pixels per unit, so that texelsPerUnit texels cover one card unit.
    m_tallycubeImage->transform().SetLocalScale(ppu / texelsPerUnit);
    if (!m_tallycubeFloor) m_tallycubeFloor = m_tallycubeImage->transform().localPosition().y;
    Vec3 at = m_tallycubeImage->transform().localPosition();
    at.y = *m_tallycubeFloor;
    m_tallycubeImage->transform().SetLocalPosition(at);
}

// The first pass gathers the tallest figure and the strictest limits, the second sizes each. With
// room 1 and a tallest of 4.15 cubes, 0.24 is raised to a least of 0.255, so that figure shows
// only its top.
void QuizAnswerButton::FitFigures(const std::vector<Ref<QuizAnswerButton>>& buttons) {
    float tallest = 0, least = 0, most = 0, room = 0;
    for (const auto& button : buttons) {
        if (!button || button->figureCubes() <= 0) continue;
        tallest = std::max(tallest, button->figureCubes());
        least = std::max(least, button->m_figureLeastCube);
        most = most > 0 ? std::min(most, button->m_figureMostCube) : button->m_figureMostCube;
        room = room > 0 ? std::min(room, button->m_tallycubeImageSize.y) : button->m_tallycubeImageSize.y;
    }
    if (tallest <= 0 || room <= 0) return;
    // std::clamp needs its lower bound no higher than its upper; when the cards' limits cross, the
    // most wins.
    const float unitsPerCube = std::clamp(room / tallest, std::min(least, most), most);
    for (const auto& button : buttons) {
        if (button && button->figureCubes() > 0) button->ShowFigure(unitsPerCube);
    }
}

void QuizAnswerButton::SetupPipling(const Shared<CharacterGameAsset>& characterAsset) {
    SetupPipling(characterAsset ? characterAsset->number() : -1);
}

// Raising the count also drops a picture still on its way for an earlier look. A negative value
// shows no text.
void QuizAnswerButton::SetupPipling(int value) {
    m_forceHide = false;
    m_figureMode = false;
    ++m_setupCount;
    m_value = value;
    if (m_piplingText) m_piplingText->text = value >= 0 ? std::to_string(value) : "";
    ShowLook(m_statePipling);
}

void QuizAnswerButton::SetupImage(int value, const Shared<QuizQuestionObject>& obj) {
    m_forceHide = false;
    m_figureMode = false;
    ++m_setupCount;
    m_value = value;
    if (m_imageImage) m_imageImage->sprite = obj ? obj->GetSprite(value) : nullptr;
    ShowLook(m_stateImage);
}

// Ignored while already showing. The card becomes tappable at once; only the pop, from
// m_targetYPos up to a local y of 0, waits for the delay.
void QuizAnswerButton::Show(float delay) {
    if (m_isShowing || m_forceHide) return;
    m_isShowing = true;
    Enable();
    Vec3 position = transform().localPosition();
    position.y = m_targetYPos;
    transform().SetLocalPosition(position);
    transform().SetLocalScale(0);
    // A Hide still running would otherwise pull the card back down against the new tweens.
    CancelTweens(gameObject());
    TweenScale(gameObject(), 1, kPopSeconds).Delay(delay).Ease(Ease::OutSine);
    TweenMoveLocal(gameObject(), Axis::Y, 0, kPopSeconds).Delay(delay).Ease(Ease::OutBack);
}

// Clears the choice too, so that a release of the finger tints the card normally when it is shown
// again.
void QuizAnswerButton::Hide() {
    if (!m_isShowing || m_forceHide) return;
    m_isShowing = false;
    m_selected = false;
    Disable(0);
    CancelTweens(gameObject());
    TweenScale(gameObject(), 0, kPopSeconds).Ease(Ease::InSine);
    TweenMoveLocal(gameObject(), Axis::Y, m_targetYPos, kPopSeconds).Ease(Ease::InSine);
}

// Snaps the card away without a tween.
void QuizAnswerButton::ForceHide() {
    m_forceHide = true;
    m_isShowing = false;
    SetClickable(false);
    CancelTweens(gameObject());
    transform().SetLocalScale(0);
}

// The flag guards the pointer handlers even when the card has no collider.
void QuizAnswerButton::SetClickable(bool clickable) {
    m_enabled = clickable;
    if (m_collider) m_collider->SetEnabled(clickable);
}

void QuizAnswerButton::TweenBackgrounds(Color color) {
    for (const auto& background : {m_background, m_valueBackground}) {
        if (!background) continue;
        CancelTweens(background->gameObject());
        TweenColor(background->gameObject(), color, kColorSeconds).Ease(Ease::InOutSine);
    }
}

// Calls off a delayed DoDisable, which would otherwise grey a card that has just been enabled.
void QuizAnswerButton::Enable() {
    CancelInvoke(&QuizAnswerButton::DoDisable);
    SetClickable(true);
    TweenBackgrounds(m_enabledColor);
}

// Taps stop at once and only the tint waits. Cancelling first keeps a single tint pending.
void QuizAnswerButton::Disable(float delay) {
    SetClickable(false);
    CancelInvoke(&QuizAnswerButton::DoDisable);
    Invoke(&QuizAnswerButton::DoDisable, delay);
}

void QuizAnswerButton::DoDisable() { TweenBackgrounds(m_disabledColor); }

// m_selected keeps OnPointerUp from tinting the background back to its enabled colour.
void QuizAnswerButton::Select(bool correct) {
    SetClickable(false);
    m_selected = true;
    CancelInvoke(&QuizAnswerButton::DoDisable);
    TweenBackgrounds(correct ? m_correctColor : m_selectedColor);
}

void QuizAnswerButton::OnPointerDown(const PointerEvent&) {
    if (!m_enabled) return;
    TweenScale(gameObject(), 0.9f, kPressSeconds).Ease(Ease::InOutSine);
    if (m_background) {
        CancelTweens(m_background->gameObject());
        TweenColor(m_background->gameObject(), m_selectedColor, kPressSeconds).Ease(Ease::InOutSine);
    }
}

// The scale returns even when the card was disabled during the press, or it would stay at 0.9.
void QuizAnswerButton::OnPointerUp(const PointerEvent&) {
    if (m_isShowing) TweenScale(gameObject(), 1, kPressSeconds).Ease(Ease::OutBack);
    if (!m_selected && m_enabled && m_background) {
        CancelTweens(m_background->gameObject());
        TweenColor(m_background->gameObject(), m_enabledColor, kPressSeconds).Ease(Ease::InOutSine);
    }
}

void QuizAnswerButton::OnPointerClick(const PointerEvent&) {
    if (m_enabled) EVENT_CLICK(this, m_value);
}

void QuizAnswerButton::RemoveCurrentTallycube() {
    if (!m_tallycubeContainer) return;
    for (const auto& child : m_tallycubeContainer->children()) Destroy(child);
}

// A null template just empties the container.
void QuizAnswerButton::SetCharacterModel(const Shared<Template>& characterTemplate) {
    RemoveCurrentTallycube();
    if (characterTemplate && m_tallycubeContainer) Instantiate(characterTemplate, m_tallycubeContainer);
}

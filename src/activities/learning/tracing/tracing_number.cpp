/*
 * Draws the numerals to be traced and keeps the row they stand in. The container's Setup hands
 * each slot its config, collects the slots in use and then spaces them by their widths; after
 * that, an index walks through the slots in use as each numeral is finished. A numeral takes its
 * pictures, colour, dots and segments from its config, shows its outline first, and gains its fill
 * in Reveal, when the finger's trails are removed. Positions must be settled before segments are
 * asked for, because the segments are shifted by the slot's place in the row.
 */
#include "activities/learning/tracing/tracing_number.h"

#include "activities/learning/tracing/trace_dot.h"
#include "activities/learning/tracing/trace_object_config.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

void FadeTo(const Ref<SpriteRenderer>& renderer, float alpha, float seconds) {
    if (renderer) TweenAlpha(renderer->gameObject(), alpha, seconds);
}

}  // namespace

void TracingNumber::Bind(Fields& fields) {
    FIELDS(m_revealScale, m_outlineSpriteRenderer, m_filledSpriteRenderer, m_lineContainer, m_dotContainer,
           m_dotTemplate);
}

// Both pictures start invisible: Show brings in the outline, and the fill waits for Reveal.
void TracingNumber::OnWake() {
    SetAlpha(m_outlineSpriteRenderer, 0);
    SetAlpha(m_filledSpriteRenderer, 0);
}

// The fades run on the renderers' own objects, not on this one, so all three have to be cancelled.
void TracingNumber::OnDestroy() {
    CancelTweens(gameObject());
    if (m_outlineSpriteRenderer) CancelTweens(m_outlineSpriteRenderer->gameObject());
    if (m_filledSpriteRenderer) CancelTweens(m_filledSpriteRenderer->gameObject());
}

void TracingNumber::Setup(Shared<TraceObjectConfig> config, TracingNumberType type) {
    m_config = std::move(config);
    m_type = type;
    if (!m_config) {
        SetActive(false);
        return;
    }
    // Must come before CreateDots, which makes nothing while the object is inactive in the
    // hierarchy.
    SetActive(true);
    if (m_outlineSpriteRenderer) m_outlineSpriteRenderer->sprite = m_config->backingSprite();
    struct Look {
        Shared<Sprite> fill;
        Color colour;
    };
    // In the order of TracingNumberType, since the type's value is the index.
    const Look looks[] = {{m_config->filledSpriteUnit(), m_config->fillColorUnit()},
                          {m_config->filledSpriteTen(), m_config->fillColorTen()},
                          {m_config->filledSpriteHundred(), m_config->fillColorHundred()}};
    const int index = int(type);
    // A type outside the table keeps the fill and colour set before.
    if (index >= 0 && index < 3) {
        if (m_filledSpriteRenderer) m_filledSpriteRenderer->sprite = looks[index].fill;
        m_colour = looks[index].colour;
    }
    CreateDots();
}

std::vector<Ref<TraceDot>> TracingNumber::CreateDots() {
    // Starts from an empty container, so calling this twice does not double the dots; references
    // handed out earlier no longer point to live dots.
    DestroyDots();
    if (!gameObject().activeInHierarchy() || !m_config) return {};
    if (!m_dotTemplate || !m_dotContainer) {
        Log::Error("[TracingNumber] {} has no dot template or dot container", gameObject().Path());
        return {};
    }
    for (const TraceAction& action : m_config->TraceActions()) {
        if (!action.displayDots) continue;
        const auto& points = action.subsectionPositions;
        for (size_t i = 0; i < points.size(); ++i) {
            const Ref<GameObject> made = Instantiate(m_dotTemplate, m_dotContainer);
            if (!made) continue;
            made->SetLayerRecursively(m_dotContainer->layer);
            const Vec3 position(points[i], 0);
            if (const Ref<TraceDot> dot = made->Get<TraceDot>()) {
                m_dots.push_back(dot);
                // Only the first point of a segment can be a start dot, and only if the segment
                // asks for one.
                dot->SetTraceDot(position, i == 0 && action.hasStartPoint);
            } else {
                // A template without a TraceDot is still placed, but it is not listed in m_dots;
                // DestroyDots finds it as a child of the container.
                made->transform().SetLocalPosition(position);
            }
        }
    }
    return m_dots;
}

const std::vector<Ref<TraceDot>>& TracingNumber::dots() {
    if (m_dots.empty()) CreateDots();
    return m_dots;
}

void TracingNumber::DestroyDots() {
    // Clears every child of the container, not just the listed dots, so nothing else should be
    // kept under it.
    if (m_dotContainer) {
        for (const auto& child : m_dotContainer->children()) DestroyNow(child);
    }
    m_dots.clear();
}

std::vector<TraceAction> TracingNumber::traceActions() const {
    std::vector<TraceAction> copies;
    if (!m_config) return copies;
    // The config's points are relative to the numeral. The offset is read at the time of the call,
    // so copies taken before the row is laid out again keep the old place.
    const Vec3 offset = transform().localPosition();
    for (const TraceAction& action : m_config->TraceActions()) {
        TraceAction copy(action);
        copy.ShiftRight(offset);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void TracingNumber::Reveal() {
    // The fill waits 0.25 s, the length of one leg of this swelling, and is fully visible at 0.4
    // s. The trails go at once.
    TweenScale(gameObject(), m_revealScale, 0.25f).Ease(Ease::InOutSine).Yoyo(2);
    if (m_filledSpriteRenderer) {
        TweenAlpha(m_filledSpriteRenderer->gameObject(), 1, 0.15f).Delay(0.25f).Ease(Ease::InOutSine);
    }
    ClearLines();
}

void TracingNumber::Show() {
    if (gameObject().activeSelf()) FadeTo(m_outlineSpriteRenderer, 1, 0.5f);
}

void TracingNumber::Hide() {
    if (!gameObject().activeSelf()) return;
    FadeTo(m_outlineSpriteRenderer, 0, 0.5f);
    FadeTo(m_filledSpriteRenderer, 0, 0.5f);
}

// The numeral takes charge of the trail: ClearLines destroys its whole game object, not just the
// renderer.
void TracingNumber::AddLine(Ref<LineRenderer> line) { m_lines.push_back(std::move(line)); }

void TracingNumber::ClearLines() {
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        if (*line) DestroyNow((*line)->gameObject());
    }
    m_lines.clear();
}

float TracingNumber::width() const {
    if (!m_outlineSpriteRenderer || !m_outlineSpriteRenderer->sprite) return 0;
    const Sprite& sprite = *m_outlineSpriteRenderer->sprite;
    const Rect rect = sprite.rect();
    // Guards the division below; a numeral without height counts as having no width.
    if (rect.size().y <= 0) return 0;
    const Vec4 border = sprite.border();
    const float drawnWidth =
        m_outlineSpriteRenderer->localRect().size().x * m_outlineSpriteRenderer->transform().localScale().x;
    // The borders are taken off the picture's width before it is set against the height. A 200 by
    // 400 picture with side borders of 20 gives 160 / 400 = 0.4; drawn 4 units wide, that makes
    // 0.4 * 4 * 0.5 = 0.8.
    return (rect.size().x - border.x - border.z) / rect.size().y * drawnWidth * 0.5f;
}

float TracingNumber::tracingMinDistance() const { return m_config ? m_config->tracingMinDistance() : 0.2f; }
float TracingNumber::tracingMaxDistance() const { return m_config ? m_config->tracingMaxDistance() : 2.5f; }

void TracingNumberContainer::Bind(Fields& fields) { FIELDS(m_spacing, m_center, m_numbers); }

void TracingNumberContainer::OnDestroy() { DestroyDots(); }

void TracingNumberContainer::Setup(const std::vector<Shared<TraceObjectConfig>>& configs) {
    m_activeNumbers.clear();
    m_currectNumber = 0;
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        const Ref<TracingNumber>& slot = m_numbers[i];
        if (!slot) continue;
        // Slots 0, 1 and 2 become Unit, Ten and Hundred; any further slot keeps the Hundred look.
        const auto type = TracingNumberType(std::min<size_t>(i, 2));
        // An empty config leaves a gap: the slot is switched off and stays out of m_activeNumbers,
        // so tracing passes over it.
        if (i < configs.size() && configs[i]) {
            slot->Setup(configs[i], type);
            m_activeNumbers.push_back(slot);
        } else {
            slot->Setup(nullptr, type);
        }
    }
    if (configs.size() > m_numbers.size()) {
        Log::Error("[TracingNumberContainer] {} numerals for {} slots; the rest are left out", configs.size(),
                   m_numbers.size());
    }
    // Comes last because the layout skips inactive slots and measures the outline pictures that
    // were just set.
    UpdatePositions();
}

void TracingNumberContainer::UpdatePositions() {
    float x = 0, previousWidth = 0;
    bool first = true;
    for (const Ref<TracingNumber>& slot : m_numbers) {
        if (!slot || !slot->gameObject().activeSelf()) continue;
        const float width = slot->width();
        // Widths are halves, so this is the step from centre to centre. With halves of 0.5 and 0.8
        // and a spacing of 0.25, the second numeral stands at 0 + 0.5 + 0.25 + 0.8 = 1.55.
        x = first ? 0 : x + previousWidth + m_spacing + width;
        first = false;
        slot->transform().SetLocalPosition(Vec3(x, 0, 0));
        previousWidth = width;
    }
    const Ref<BoxCollider> box = collider();
    // Here x is the distance from the first centre to the last. The extra 2.5 leaves 1.25 beyond
    // each of them, for a width of 4.05 in the example above.
    if (box) box->size = Vec3(x + 2.5f, 4, 1);
    if (m_center) {
        for (const Ref<TracingNumber>& slot : m_numbers) {
            // Moves the row back by half its length, so 0 and 1.55 become -0.775 and 0.775.
            if (slot) slot->transform().SetLocalPosition(slot->transform().localPosition() - Vec3(x / 2, 0, 0));
        }
        if (box) box->center = Vec3(0);
    } else if (box) {
        box->center = Vec3(x / 2, 0, 0);
    }
}

void TracingNumberContainer::Show() {
    for (const auto& slot : m_numbers) {
        if (slot) slot->Show();
    }
}

void TracingNumberContainer::Hide() {
    for (const auto& slot : m_numbers) {
        if (slot) slot->Hide();
    }
}

void TracingNumberContainer::Reveal() {
    for (const auto& slot : m_numbers) {
        if (slot) slot->Reveal();
    }
}

void TracingNumberContainer::DestroyDots() {
    for (const auto& slot : m_numbers) {
        if (slot) slot->DestroyDots();
    }
}

bool TracingNumberContainer::NextNumber() {
    // Steps past the end on purpose: with two numerals the index goes from 0 to 1 and returns
    // true, then to 2 and returns false, after which currentNumber() is empty.
    ++m_currectNumber;
    return m_currectNumber < int(m_activeNumbers.size());
}

Ref<TracingNumber> TracingNumberContainer::currentNumber() const {
    if (m_currectNumber < 0 || m_currectNumber >= int(m_activeNumbers.size())) return {};
    return m_activeNumbers[m_currectNumber];
}

// Rebuilds the dots of the current numeral only, and returns none once the row is finished.
std::vector<Ref<TraceDot>> TracingNumberContainer::CreateDots() {
    const Ref<TracingNumber> number = currentNumber();
    return number ? number->CreateDots() : std::vector<Ref<TraceDot>>{};
}

std::vector<TraceAction> TracingNumberContainer::TraceActions() const {
    const Ref<TracingNumber> number = currentNumber();
    return number ? number->traceActions() : std::vector<TraceAction>{};
}

std::vector<Ref<TraceDot>> TracingNumberContainer::CreateAllDots() {
    std::vector<Ref<TraceDot>> all;
    for (const auto& slot : m_activeNumbers) {
        if (!slot) continue;
        // Uses dots() rather than CreateDots(), so dots that already exist are kept and references
        // to them stay good.
        const auto& dots = slot->dots();
        all.insert(all.end(), dots.begin(), dots.end());
    }
    return all;
}

Ref<BoxCollider> TracingNumberContainer::collider() const { return Get<BoxCollider>(); }

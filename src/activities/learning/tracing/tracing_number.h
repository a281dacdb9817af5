#pragma once

#include <vector>

#include "activities/learning/tracing/trace_action.h"
#include "engine/engine.h"

class BoxCollider;
class LineRenderer;
class SpriteRenderer;
class TraceDot;
class TraceObjectConfig;

/// Which place of the row a numeral stands in, by its slot: the first slot takes the Unit look.
enum class TracingNumberType { Unit, Ten, Hundred };

/// One numeral on screen: its outline, the fill that it gains once traced, its guide dots and the trails that the
/// finger leaves on it.
class TracingNumber : public Component {
public:
    void Bind(Fields& fields) override;

    /// Without a config the slot is switched off.
    void Setup(Shared<TraceObjectConfig> config, TracingNumberType type);
    std::vector<Ref<TraceDot>> CreateDots();
    /// The dots, made first when there are none.
    const std::vector<Ref<TraceDot>>& dots();
    void DestroyDots();
    /// Fresh copies of the config's segments, moved into the row's coordinates.
    std::vector<TraceAction> traceActions() const;

    void Reveal();
    void Show();
    void Hide();
    void AddLine(Ref<LineRenderer> line);
    void ClearLines();

    /// Half the outline picture's drawn width, for laying the row out.
    float width() const;
    Color colour() const { return m_colour; }
    Ref<GameObject> lineContainer() const { return m_lineContainer; }
    float tracingMinDistance() const;
    float tracingMaxDistance() const;
    const Shared<TraceObjectConfig>& config() const { return m_config; }
    TracingNumberType type() const { return m_type; }

    float m_revealScale = 1.2f;
    Ref<SpriteRenderer> m_outlineSpriteRenderer, m_filledSpriteRenderer;
    Ref<GameObject> m_lineContainer, m_dotContainer;
    Shared<Template> m_dotTemplate;

private:
    void OnWake() override;
    void OnDestroy() override;

    Shared<TraceObjectConfig> m_config;
    TracingNumberType m_type = TracingNumberType::Unit;
    Color m_colour{0, 0, 0, 0};
    std::vector<Ref<TraceDot>> m_dots;
    std::vector<Ref<LineRenderer>> m_lines;
};

/// The row of numeral slots that shows a number of one, two or three digits, lays them out side by side, and knows
/// which of them is being traced.
class TracingNumberContainer : public Component {
public:
    void Bind(Fields& fields) override;

    void Setup(const std::vector<Shared<TraceObjectConfig>>& configs);
    void Show();
    void Hide();
    void Reveal();
    void DestroyDots();
    /// Whether there is still a numeral to trace.
    bool NextNumber();
    /// None once the last one is done.
    Ref<TracingNumber> currentNumber() const;
    std::vector<Ref<TraceDot>> CreateDots();
    std::vector<TraceAction> TraceActions() const;
    std::vector<Ref<TraceDot>> CreateAllDots();
    Ref<BoxCollider> collider() const;
    const std::vector<Ref<TracingNumber>>& activeNumbers() const { return m_activeNumbers; }

    /// World units between two numerals.
    float m_spacing = 0.25f;
    bool m_center = false;
    std::vector<Ref<TracingNumber>> m_numbers;

private:
    void OnDestroy() override;
    void UpdatePositions();

    int m_currectNumber = 0;
    std::vector<Ref<TracingNumber>> m_activeNumbers;
};

#pragma once

#include <array>
#include <optional>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Text;

namespace Hub {

/// The birth-year gate that keeps children out of the grown-ups' places: four digit boxes filled from a keypad, passed
/// when the year typed gives an age from `minAge` to 129.
class ParentGate2 : public Component {
public:
    /// True when passed, false when closed.
    Event<bool> Event_Complete;

    void Bind(Fields& fields) override;

    void OnClickNumber(int num);
    void OnClickTextBox(int index);
    void OnClickClose();

    int index() const { return _index; }
    /// The age that the year typed gives this year; none while a box is empty.
    std::optional<int> TypedAge() const;
    /// For gates that are built in code.
    void SetTextBoxes(const std::array<Ref<Text>, 4>& boxes) { textBoxes = boxes; }

    int minAge = 16;
    static constexpr int kMaxAge = 129;

private:
    void OnWake() override;
    void CheckAge();
    void Wrong();
    void Clear();
    void DestroyOwnObject();
    void DestroyParent();
    void Shake();
    void PlayTap();

    std::array<Ref<Text>, 4> textBoxes;
    /// What shakes on a wrong year, and how far, in canvas units.
    Ref<GameObject> _shakeTarget;
    float _shakePower = 24;
    /// Read to the child when the gate opens, so that they fetch a grown-up.
    AssetReference _voAskGrownup, _sfxTap;
    Ref<Text> _prompt;
    std::string _promptKey;
    int _index = 0;
    bool m_done = false;
};

}  // namespace Hub

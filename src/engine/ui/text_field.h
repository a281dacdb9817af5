#pragma once

#include "engine/ui/selectable.h"

class Text;

/// One line that a grown-up types into: a tap gives it the keyboard, a caret shows where letters go, a placeholder
/// shows while it is empty, and it reports its text when editing ends.
class TextField : public Selectable, public IPointerClick {
public:
    Event<std::string> onValueChanged, onEndEdit;

    void Bind(Fields& fields) override;

    const std::string& text() const { return m_text; }
    /// Cut to the character limit.
    void SetText(std::string text);
    /// Letters, not bytes; 0 for no limit.
    void SetCharacterLimit(int letters);
    bool focused() const { return m_focused; }
    void Focus();
    /// Gives the keyboard back and reports the text.
    void EndEdit();
    /// The text graphic shows the letters, and the placeholder shows while there are none; either may be empty.
    void SetGraphics(Ref<Text> text, Ref<Graphic> placeholder);

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Type(const std::string& letters);
    void Erase(bool before);
    void Show();

    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    std::string m_text;
    /// Letters, not bytes; 0 for no limit.
    int m_characterLimit = 0;
    float m_caretBlinkRate = 0.85f;  // blinks a second

    bool m_focused = false;
    /// A byte offset into the text, always at the start of a letter.
    size_t m_caret = 0;
    float m_blink = 0;
};

/*
 * Edits one line of UTF-8 text from the keyboard while focused. Focus starts text input, OnUpdate
 * feeds typed letters and keys to Type, Erase and the caret, and EndEdit stops input and reports
 * the result. m_text holds the real text; Show writes a copy, with the caret mark added, to the
 * text component. Limits count letters while m_caret counts bytes, so the helpers at the top step
 * over whole UTF-8 sequences.
 */
#include "engine/ui/text_field.h"

#include "engine/content/fields.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kCaret = "|";

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx. "é" is C3 A9, so A9 continues
// and C3 starts a letter.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t Letters(const std::string& text) {
    return size_t(std::ranges::count_if(text, [](char byte) { return !Continues(byte); }));
}

size_t PreviousLetter(const std::string& text, size_t at) {
    if (at == 0) return 0;
    // In "aé", three bytes long, stepping back from 3 passes the continuing byte at 2 and stops at
    // 1.
    do --at;
    while (at > 0 && Continues(text[at]));
    return at;
}

size_t NextLetter(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && Continues(text[at]));
    return at;
}

/// The first `letters` letters.
std::string Cut(const std::string& text, size_t letters) {
    size_t end = 0;
    for (size_t i = 0; i < letters && end < text.size(); ++i) end = NextLetter(text, end);
    return text.substr(0, end);
}

}  // namespace

void TextField::Bind(Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(m_textComponent, m_placeholder, m_text, m_characterLimit, m_caretBlinkRate, onValueChanged, onEndEdit);
    ACTIONS(Focus, EndEdit);
}

void TextField::SetText(std::string text) {
    if (m_characterLimit > 0) text = Cut(text, size_t(m_characterLimit));
    if (text == m_text) return Show();
    m_text = std::move(text);
    // The new text may be shorter, or may have a longer letter where the caret was, so the caret
    // is brought within it and then back to a letter's start.
    m_caret = std::min(m_caret, m_text.size());
    while (m_caret > 0 && m_caret < m_text.size() && Continues(m_text[m_caret])) --m_caret;
    Show();
    onValueChanged(m_text);
}

void TextField::SetCharacterLimit(int letters) {
    m_characterLimit = std::max(0, letters);
    // Passing the current text through SetText trims it, and notifies if anything was cut.
    SetText(m_text);
}

void TextField::SetGraphics(Ref<Text> text, Ref<Graphic> placeholder) {
    m_textComponent = text;
    m_placeholder = placeholder;
    Show();
}

void TextField::Focus() {
    if (m_focused || !IsInteractable()) return;
    m_focused = true;
    m_caret = m_text.size();
    m_blink = 0;
    Input::StartTextInput();
    Show();
}

void TextField::EndEdit() {
    if (!m_focused) return;
    // Cleared before the callback, so a listener that calls EndEdit again returns at once and the
    // end is reported once.
    m_focused = false;
    Input::StopTextInput();
    Show();
    onEndEdit(m_text);
}

void TextField::OnWake() {
    Selectable::OnWake();
    if (m_characterLimit > 0) m_text = Cut(m_text, size_t(m_characterLimit));
    Show();
}

void TextField::OnDisable() {
    // Runs first, so that a field disabled in mid-edit still gives up text input and reports its
    // text.
    EndEdit();
    Selectable::OnDisable();
}

void TextField::OnPointerClick(const PointerEvent&) { Focus(); }

void TextField::OnUpdate() {
    Selectable::OnUpdate();
    if (!m_focused) return;
    // Covers a field that is switched off, or blocked by a canvas group, while it has focus.
    if (!IsInteractable()) return EndEdit();
    // A press anywhere else ends the edit.
    if (Input::GetPointerDown()) {
        const GameObject* pressed = EventSystem::Raycast(Input::pointerPosition()).object.get();
        if (!pressed || !pressed->IsAtOrUnder(gameObject())) return EndEdit();
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) return EndEdit();
    if (!Input::typedText().empty()) Type(Input::typedText());
    if (Input::GetKeyDown(Key::Backspace)) Erase(true);
    if (Input::GetKeyDown(Key::Delete)) Erase(false);
    if (Input::GetKeyDown(Key::Left)) m_caret = PreviousLetter(m_text, m_caret);
    if (Input::GetKeyDown(Key::Right)) m_caret = NextLetter(m_text, m_caret);
    if (Input::GetKeyDown(Key::Home)) m_caret = 0;
    if (Input::GetKeyDown(Key::End)) m_caret = m_text.size();
    m_blink += Time::delta();
    Show();
}

void TextField::Type(const std::string& letters) {
    std::string typed;
    for (const char byte : letters) {
        // Pasted or typed line breaks and tabs are dropped, which keeps the text on one line.
        if (byte != '\n' && byte != '\r' && byte != '\t') typed += byte;
    }
    if (m_characterLimit > 0) {
        // The inner minimum keeps the unsigned subtraction from wrapping: with limit 5 and 7
        // letters present, room is 0.
        const size_t room = size_t(m_characterLimit) - std::min(size_t(m_characterLimit), Letters(m_text));
        typed = Cut(typed, room);
    }
    if (typed.empty()) return;
    m_text.insert(m_caret, typed);
    m_caret += typed.size();
    m_blink = 0;
    onValueChanged(m_text);
}

void TextField::Erase(bool before) {
    const size_t from = before ? PreviousLetter(m_text, m_caret) : m_caret;
    const size_t to = before ? m_caret : NextLetter(m_text, m_caret);
    // Nothing lies before the start or after the end, so no change is reported there.
    if (from == to) return;
    m_text.erase(from, to - from);
    m_caret = from;
    m_blink = 0;
    onValueChanged(m_text);
}

void TextField::Show() {
    if (m_placeholder) m_placeholder->gameObject().SetActive(m_text.empty() && !m_focused);
    if (!m_textComponent) return;
    std::string shown = m_text;
    // At rate 0.85 a cycle lasts about 1.18 seconds and the caret shows for its first half; a rate
    // of 0 or less keeps it lit. Typing and erasing reset m_blink, so it is visible right after an
    // edit.
    const bool caretOn = m_focused && (m_caretBlinkRate <= 0 || std::fmod(m_blink * m_caretBlinkRate, 1.0f) < 0.5f);
    if (caretOn) shown.insert(std::min(m_caret, shown.size()), kCaret);
    if (m_textComponent->text != shown) m_textComponent->text = shown;
}

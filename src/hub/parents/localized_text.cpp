/*
 * Keeps a text object showing the words for a key, in the selected language's font. OnEnable,
 * SetKey and a change of locale lead to Refresh, which raises Event_Changed once words and font
 * are both in place.
 */
#include "hub/parents/localized_text.h"

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"

void LocalizedText::Bind(Fields& fields) { FIELDS(_key, _text); }

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    // Before the component runs the key is only stored; OnEnable shows it later.
    if (running()) Refresh();
}

void LocalizedText::OnEnable() {
    if (!_text) _text = Get<Text>();
    Localization::localeChanged().Add(this, [this](const Locale&) { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { Localization::localeChanged().RemoveAll(this); }

void LocalizedText::Refresh() {
    if (!_text) {
        Log::Error("[LocalizedText] {} has no text to show '{}' in", name(), _key);
        return;
    }
    // An empty key leaves the present words alone and changes only the font.
    if (!_key.empty()) _text->text = Localization::Text(_key);
    if (auto font = Content::LoadNow<Font>(Localization::FontAddress())) _text->style.font = std::move(font);
    Event_Changed();
}

#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// Shows one text of the selected language, in that language's font, and follows the language when it changes.
class LocalizedText : public Component {
public:
    void Bind(Fields& fields) override;

    const std::string& key() const { return _key; }
    void SetKey(std::string key);
    /// Raised after the words or the font changed, for those that size themselves to the text.
    Event<> Event_Changed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    std::string _key;
    /// The text shown; the object's own when empty.
    Ref<Text> _text;
};

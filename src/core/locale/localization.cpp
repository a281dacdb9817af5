/*
 * Chooses one locale from a fixed table and derives texts, voice addresses and fonts from it.
 * `Initialise` picks it at the start and `SelectLocale` changes it later, storing the choice and
 * raising the event. The selection is a pointer into the static table, so locales can be compared
 * by address. Text tables are loaded on first use and cached per locale.
 */
#include "core/locale/localization.h"

#include <cstdlib>
#include <map>

#include "core/locale/text_table.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/platform/settings.h"
#include "engine/scene/per_run.h"

namespace Localization {
namespace {

struct State {
    const Locale* selected = nullptr;
    bool initialised = false;
    Event<const Locale&> changed;
    // A null entry records that a locale has no table, so the content is not asked again for each
    // text.
    std::map<std::string, Shared<TextTable>> texts;
};

PerRun<State>& state() {
    static PerRun<State> s;
    return s;
}

// English is the fallback only because it stands first in the table.
const Locale& Fallback() { return availableLocales().front(); }

}  // namespace

const std::vector<Locale>& availableLocales() {
    static const std::vector<Locale> locales = {{"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
                                                {"pt", "Portuguese"}, {"de", "German"},  {"ko", "Korean"}};
    return locales;
}

const Locale* FindLocale(const std::string& code) {
    for (const Locale& locale : availableLocales()) {
        if (locale.code == code) return &locale;
    }
    return nullptr;
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // The first variable that is set decides, even when it names a language that we lack.
        const std::string language = std::string(value).substr(0, 2);
        // "C" is no language of the game and gives an empty string, which lets `Initialise` go on
        // to the fallback.
        return FindLocale(language) ? language : "";
    }
    return "";
}

void Initialise(const std::string& requested) {
    State& s = state();
    const Locale* chosen = FindLocale(requested);
    if (!requested.empty() && !chosen) Log::Error("[Localization] '{}' is not a language of the game", requested);
    if (!chosen) chosen = FindLocale(StoredSettings::GetString(kStoredKey));
    if (!chosen) chosen = FindLocale(SystemLocale());
    if (!chosen) chosen = &Fallback();
    s.selected = chosen;
    // Written only when nothing is stored, so a requested language does not replace the player's
    // choice: requesting "de" with "fr" stored gives German for this run and French the next.
    if (!StoredSettings::Has(kStoredKey)) StoredSettings::SetString(kStoredKey, chosen->code);
    s.initialised = true;
}

bool initialised() { return state()->initialised; }

// Before `Initialise` has run this answers English, so callers never meet a null.
const Locale& selectedLocale() { return state()->selected ? *state()->selected : Fallback(); }

const std::string& code() { return selectedLocale().code; }

void SelectLocale(const Locale* locale) {
    if (!locale) return;
    // Only our own table's entries are kept, so that a caller's copy cannot dangle.
    const Locale* known = FindLocale(locale->code);
    if (!known) return;
    // Stored before the equality check, because the current locale may have been requested for
    // this run only and differ from the stored one.
    StoredSettings::SetString(kStoredKey, known->code);
    if (state()->selected == known) return;
    // Set before the event is raised, since listeners read the new locale back, for instance
    // through `FontAddress`.
    state()->selected = known;
    state()->changed(*known);
}

Event<const Locale&>& localeChanged() { return state()->changed; }

std::string Text(const std::string& key) {
    auto& texts = state()->texts;
    const std::string& locale = code();
    auto found = texts.find(locale);
    if (found == texts.end()) {
        // For French the table is at "text/fr".
        const std::string address = "text/" + locale;
        found = texts.emplace(locale, Content::Exists(address) ? Content::LoadNow<TextTable>(address) : nullptr).first;
    }
    const std::string* text = found->second ? found->second->Find(key) : nullptr;
    return text ? *text : key;
}

// The key "hello" in Spanish becomes "voice/es/hello"; whether such a line exists is not checked
// here.
std::string AudioAddress(const std::string& key) { return "voice/" + code() + "/" + key; }

std::string FontAddress() { return code() == "ko" ? "font/nanum" : "font/andika"; }

}  // namespace Localization

void RegisterLocaleKinds() {
    Registry::AddKind("texttable", [](std::string bytes) -> Shared<Asset> { return TextTable::Decode(bytes); });
}

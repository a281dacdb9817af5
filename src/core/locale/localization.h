#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

/// A language that the game speaks.
struct Locale {
    std::string code;  // "en", "es", "fr", "pt", "de" or "ko"
    std::string name;
};

/// The game's languages: which one is selected, its texts, its voice lines and its fonts. The choice is kept across
/// runs; the first run takes the system's language when the game speaks it, else English.
namespace Localization {

inline constexpr const char* kStoredKey = "Locale";

/// In the order that the language picker shows them.
const std::vector<Locale>& availableLocales();
/// Null for a code that the game does not speak.
const Locale* FindLocale(const std::string& code);

/// Picks the locale: `requested` (a command-line choice) if it is one, else the stored one, else the system's
/// (LC_ALL, LC_MESSAGES, LANG), else English.
void Initialise(const std::string& requested = "");
bool initialised();

const Locale& selectedLocale();
const std::string& code();
/// Selects and stores a locale, and tells the listeners. Null leaves the current one.
void SelectLocale(const Locale* locale);
/// Raised after the selected locale changes.
Event<const Locale&>& localeChanged();

/// The system's language as one of ours, or empty: "pt_BR.UTF-8" gives "pt".
std::string SystemLocale();

/// A line's words in the selected locale, from the texts that the bake packs with the voices; the key itself when
/// there is none, so that a missing text shows as what it is.
std::string Text(const std::string& key);
/// Where a voice line of the selected locale is in the pack ("AudioTable").
std::string AudioAddress(const std::string& key);
/// The selected locale's font for reading text: Korean needs its own.
std::string FontAddress();

}  // namespace Localization

/// Makes the kind "texttable" known to content.
void RegisterLocaleKinds();

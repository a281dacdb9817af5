/*
 * Builds and strips content identifiers, and draws letters and orders from the shared Random.
 * CharacterCount and the prefix removal both rely on StartsCharacter, so they agree on what a
 * character is and a cut does not fall inside a UTF-8 sequence.
 */
#include "core/utils/strings.h"

#include <utility>

#include "core/utils/defines.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace Games::Utils::Strings {
namespace {

// Continuation bytes have the form 10xxxxxx, which the mask reduces to 0x80. A two-byte letter
// such as C3 A9 thus counts once, at C3.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char byte : text) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

std::string GetLettercubeIdentifier(std::string_view lettercube) {
    return std::string(Defines::LETTERCUBE_ASSET_PREFIX) + std::string(lettercube);
}

std::string RemoveLettercubeIdentifierPrefix(std::string_view lettercubeID) {
    const int prefix = CharacterCount(Defines::LETTERCUBE_ASSET_PREFIX);
    if (CharacterCount(lettercubeID) < prefix) {
        Log::Error("[Strings] RemoveLettercubeIdentifierPrefix: '{}' is shorter than the prefix '{}'", lettercubeID,
                   Defines::LETTERCUBE_ASSET_PREFIX);
        return {};
    }
    size_t at = 0;
    for (int seen = 0; at < lettercubeID.size(); ++at) {
        // Stops at the first byte of the character that follows the prefix. A text just as long as
        // the prefix runs to its end, and substr there gives an empty string.
        if (StartsCharacter(lettercubeID[at]) && seen++ == prefix) break;
    }
    return std::string(lettercubeID.substr(at));
}

std::string GetTraceConfigIdentifier(std::string_view lettercube) {
    const auto prefix =
        CharacterCount(lettercube) == 1 ? Defines::TRACE_CONFIG_SINGLE_PREFIX : Defines::TRACE_CONFIG_PLURAL_PREFIX;
    return std::string(prefix) + std::string(lettercube);
}

std::string GetRandomLetter() { return std::string(1, char('a' + Random::Range(0, 26))); }

std::vector<std::string>& ShuffleStrings(std::vector<std::string>& strings) {
    const int count = int(strings.size());
    for (int i = 0; i < count; ++i) {
        // Each slot takes one of the strings not yet placed, itself included. The upper end of
        // Range must be exclusive, or j could index past the list.
        const int j = Random::Range(i, count);
        std::swap(strings[size_t(i)], strings[size_t(j)]);
    }
    return strings;
}

}  // namespace Games::Utils::Strings

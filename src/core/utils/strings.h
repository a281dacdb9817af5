#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Content identifiers of letter characters and their trace records, random letters and text shuffles. Texts are
/// UTF-8, and lengths count characters, not bytes.
namespace Games::Utils::Strings {

/// Characters, as code points; a stray continuation byte counts as none.
int CharacterCount(std::string_view text);

/// The content key of a letter character's asset: "Character Asset " and the letter.
std::string GetLettercubeIdentifier(std::string_view lettercube);
/// Drops the first 16 characters, as many as "Character Asset " has, whatever they are. A shorter text logs an error
/// and gives an empty one.
std::string RemoveLettercubeIdentifierPrefix(std::string_view lettercubeID);
/// "TraceObject_letter_" and a text of one character, else "TraceObject_letters_" and the text.
std::string GetTraceConfigIdentifier(std::string_view lettercube);

/// One of "a" to "z", from the shared generator.
std::string GetRandomLetter();
/// Shuffles in place, from the shared generator, and hands back the same list.
std::vector<std::string>& ShuffleStrings(std::vector<std::string>& strings);

}  // namespace Games::Utils::Strings

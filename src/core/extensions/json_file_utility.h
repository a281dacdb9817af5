#pragma once

#include <optional>
#include <string>

namespace Fernwick {

/// Reads JSON text from the pack, and reads and writes it in the persistent-data folder.
namespace JsonFileUtility {

/// Every ".json" is taken out of the path, which is then an address in the pack. Nothing there logs an error and gives
/// none; an empty text logs an error and is returned.
std::optional<std::string> LoadJsonFromResources(const std::string& resourcePath);

/// The lines of the file, joined without their breaks. A missing file logs an error and gives none; an empty one logs
/// an error and is returned. A file that is there but cannot be read throws `std::runtime_error`.
std::optional<std::string> LoadJsonFromExternalFile(const std::string& path);

/// Creates or replaces the file as UTF-8 with no byte-order mark. Empty text logs an error and writes nothing; so does
/// a write that fails.
void SaveJsonToExternalFile(const std::string& jsonContent, const std::string& pathInFiletype);

}  // namespace JsonFileUtility
}  // namespace Fernwick

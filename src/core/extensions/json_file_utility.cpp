/*
 * Moves JSON as plain text and never parses it, so malformed JSON passes through unnoticed. Reads
 * come from the content pack or from a file under the persistent-data folder, and writes go only
 * to that folder. Callers must tell a missing source, which gives no value, from an empty one,
 * which gives an empty string.
 */
#include "core/extensions/json_file_utility.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/utils/paths.h"
#include "engine/content/content.h"
#include "engine/scene/log.h"

namespace Fernwick::JsonFileUtility {
namespace {

std::string WithoutJsonSuffixes(std::string path) {
    constexpr std::string_view kSuffix = ".json";
    // The search resumes where the text was cut, because what followed has moved there:
    // "data.json.json" becomes "data.json", then "data".
    for (auto at = path.find(kSuffix); at != std::string::npos; at = path.find(kSuffix, at))
        path.erase(at, kSuffix.size());
    return path;
}

std::string InPersistentData(const std::string& path) { return Paths::PersistentData() + "/" + path; }

}  // namespace

std::optional<std::string> LoadJsonFromResources(const std::string& resourcePath) {
    const std::string address = WithoutJsonSuffixes(resourcePath);
    const auto asset = Content::LoadNow<TextAsset>(address);
    // Missing and empty share one log line, but only a missing asset returns early.
    if (!asset || asset->text.empty()) {
        Log::Error("[JsonFileReader] Failed to load file correctly. resourcePath={}, final path={}", resourcePath,
                   address);
        if (!asset) return std::nullopt;
    }
    return asset->text;
}

std::optional<std::string> LoadJsonFromExternalFile(const std::string& path) {
    const std::string fullPath = InPersistentData(path);
    std::error_code ignored;
    // The error-code overload gives false instead of throwing when the path cannot be examined. A
    // folder of that name is refused as well.
    if (!std::filesystem::is_regular_file(fullPath, ignored)) {
        Log::Error("[JsonFileUtility] LoadJsonFromExternalFile: File does not exist. Path={}", fullPath);
        return std::nullopt;
    }
    std::string text;
    {
        std::ifstream file(fullPath, std::ios::binary);
        if (!file) throw std::runtime_error("[JsonFileUtility] LoadJsonFromExternalFile: cannot read " + fullPath);
        std::string line;
        // Only the breaks go; indentation stays, so "{", "  1" and "}" on three lines become "{
        // 1}".
        while (std::getline(file, line)) {
            // A line ends at "\n", "\r\n" or a lone "\r"; none of them is kept.
            std::erase(line, '\r');
            text += line;
        }
        // Reaching the end of the file does not set the bad state, so a normal finish does not
        // throw.
        if (file.bad())
            throw std::runtime_error("[JsonFileUtility] LoadJsonFromExternalFile: read failed on " + fullPath);
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Stripped before the empty test, so a file holding nothing but the mark counts as empty.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    if (text.empty()) Log::Error("[JsonFileReader] LoadJsonFromExternalFile: Response does not contain any text");
    Log::Info("[JsonFileUtility] LoadJsonFromExternalFile: Loaded.");
    return text;
}

void SaveJsonToExternalFile(const std::string& jsonContent, const std::string& pathInFiletype) {
    // Returns before the file is opened, since opening would truncate what is already there.
    if (jsonContent.empty()) {
        Log::Error("[JsonFileUtility] SaveJsonToExternalFile: json file is empty.");
        return;
    }
    const std::filesystem::path fullPath = InPersistentData(pathInFiletype);
    std::error_code ignored;
    // A failure here is not reported by itself; it shows when the file cannot be opened below.
    std::filesystem::create_directories(fullPath.parent_path(), ignored);
    {
        std::ofstream file(fullPath, std::ios::binary | std::ios::trunc);
        file.write(jsonContent.data(), std::streamsize(jsonContent.size()));
        // Closing flushes the buffer, so the test that follows also catches a write that fails
        // only at that point.
        file.close();
        if (!file) {
            Log::Error("[JsonFileUtility] SaveJsonToExternalFile: could not write {}", fullPath.string());
            return;
        }
    }
    Log::Info("[JsonFileUtility] SaveJsonToExternalFile: Saved.");
}

}  // namespace Fernwick::JsonFileUtility

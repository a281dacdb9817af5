#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/time.h"

/// Where saved paintings go: an album folder under the user's Pictures. Its answers come from the folder itself.
namespace PaintingGallery {

enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };

inline constexpr const char* kAlbum = "rudoverizav";

/// The album under the user's Pictures folder.
std::filesystem::path Album();
/// Granted when the folder is there and can be written, should-ask when it can be made, denied otherwise.
Permission CheckPermission(const std::filesystem::path& album);
/// Why the album is denied, for the log; empty when it is not.
std::string DeniedReason(const std::filesystem::path& album);
/// Makes the folder. Empty when it can then be written, else why not, for the log.
std::string RequestPermission(const std::filesystem::path& album);
/// "painting_" + yyyyMMddHHmmssfff + "_.png".
std::string FileName(const DateTime& moment);

struct Result {
    bool success = false;
    /// Where the picture went, or where it was to go.
    std::filesystem::path path;
    /// Why it failed, for the log.
    std::string error;
};

/// Writes RGB rows from the top down as a PNG named `name` in `album`, or beside it as name-2, name-3 ... when that
/// is taken: a picture already there is never replaced, also on file systems without hard links. The file appears
/// whole or not at all.
Result Save(const std::filesystem::path& album, const std::string& name, int width, int height,
            const std::vector<uint8_t>& rgbTopDown);

}  // namespace PaintingGallery

#include "activities/play/painting/painting_gallery.h"

#include <fmt/format.h>
#include <unistd.h>

#include <system_error>

#include "engine/platform/paths.h"
#include "engine/render/texture.h"

namespace fs = std::filesystem;

namespace PaintingGallery {

fs::path Album() { return Paths::Pictures() / kAlbum; }

namespace {

bool Writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace

Permission CheckPermission(const fs::path& album) {
    std::error_code error;
    if (fs::is_directory(album, error)) return Writable(album) ? Permission::Granted : Permission::Denied;
    if (fs::exists(album, error)) return Permission::Denied;  // a file stands where the folder should be
    // The nearest folder that exists decides whether the album can be made.
    for (fs::path at = album.parent_path(); !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at, error)) return Writable(at) ? Permission::ShouldAsk : Permission::Denied;
        if (fs::exists(at, error)) return Permission::Denied;
        if (at == at.parent_path()) break;
    }
    return Permission::Denied;
}

bool RequestPermission(const fs::path& album) {
    std::error_code error;
    fs::create_directories(album, error);
    return CheckPermission(album) == Permission::Granted;
}

std::string FileName(const DateTime& t) {
    return fmt::format("painting_{:04}{:02}{:02}{:02}{:02}{:02}{:03}_.png", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, t.millisecond);
}

Result Save(const fs::path& album, const std::string& name, int width, int height,
            const std::vector<uint8_t>& rgbTopDown) {
    Result result;
    if (width <= 0 || height <= 0 || rgbTopDown.size() < size_t(width) * height * 3) return result;
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        rgba[i * 4 + 0] = rgbTopDown[i * 3 + 0];
        rgba[i * 4 + 1] = rgbTopDown[i * 3 + 1];
        rgba[i * 4 + 2] = rgbTopDown[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    // Written under a hidden name first, then linked into place: a link never replaces a file, and a full disk leaves
    // only the hidden file, which goes.
    const fs::path partial = album / ("." + name + fmt::format(".{}.part", ::getpid()));
    if (!WritePng(partial.string(), width, height, rgba)) {
        std::error_code error;
        fs::remove(partial, error);
        return result;
    }
    const fs::path stem = fs::path(name).stem();
    const std::string extension = fs::path(name).extension().string();
    for (int copy = 1; copy < 10000; ++copy) {
        const fs::path target = album / (copy == 1 ? name : stem.string() + fmt::format("-{}", copy) + extension);
        if (::link(partial.c_str(), target.c_str()) == 0) {
            result.success = true;
            result.path = target;
            break;
        }
        if (errno != EEXIST) break;
    }
    std::error_code error;
    fs::remove(partial, error);
    return result;
}

}  // namespace PaintingGallery

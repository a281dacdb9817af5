#include "activities/play/painting/painting_gallery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>

#include <system_error>

#include "engine/platform/paths.h"
#include "engine/render/texture.h"

namespace fs = std::filesystem;

namespace PaintingGallery {

fs::path Album() { return Paths::Pictures() / kAlbum; }

namespace {

bool Writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

/// Writes the bytes to a new file and onto the disk; 0, or the `errno` of what failed.
int WriteWhole(const fs::path& file, const std::string& bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    int error = 0;
    for (size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote >= 0) {
            done += size_t(wrote);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (!error && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && !error) error = errno;
    return error;
}

bool NoHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS; }

/// Puts the finished file at `target` unless something is there already; 0, or the `errno` of what failed (EEXIST
/// when the name is taken).
int Place(const fs::path& partial, const fs::path& target) {
    if (::link(partial.c_str(), target.c_str()) == 0) return 0;
    if (!NoHardLinks(errno)) return errno;
    // A file system without hard links (FAT, exFAT, some network shares): the name is claimed by an exclusive
    // create, and the finished file is renamed over that claim, which only replaces the empty file made here.
    const int claim = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0) return errno;
    ::close(claim);
    if (::rename(partial.c_str(), target.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(target.c_str());
    return error;
}

/// The nearest part of the path that is a link to nothing, or empty.
fs::path DanglingLinkOn(const fs::path& path) {
    std::error_code error;
    for (fs::path at = path; !at.empty(); at = at.parent_path()) {
        if (fs::is_symlink(fs::symlink_status(at, error)) && !fs::exists(at, error)) return at;
        if (at == at.parent_path()) break;
    }
    return {};
}

}  // namespace

namespace {

struct Verdict {
    Permission permission;
    std::string reason;  // why not, when denied
};

Verdict Judge(const fs::path& album) {
    std::error_code error;
    const auto unwritable = [](const fs::path& folder) {
        return Verdict{Permission::Denied, fmt::format("{}: {}", folder.string(), Paths::WriteError(EACCES))};
    };
    const auto file = [](const fs::path& at) {
        return Verdict{Permission::Denied, at.string() + " is a file, not a folder"};
    };
    if (fs::is_directory(album, error)) return Writable(album) ? Verdict{Permission::Granted, {}} : unwritable(album);
    if (fs::exists(album, error)) return file(album);
    // The nearest folder that exists decides whether the album can be made.
    for (fs::path at = album.parent_path(); !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at, error)) return Writable(at) ? Verdict{Permission::ShouldAsk, {}} : unwritable(at);
        if (fs::exists(at, error)) return file(at);
        if (at == at.parent_path()) break;
    }
    return {Permission::Denied, "no folder on the way to " + album.string() + " exists"};
}

}  // namespace

Permission CheckPermission(const fs::path& album) { return Judge(album).permission; }

std::string DeniedReason(const fs::path& album) { return Judge(album).reason; }

std::string RequestPermission(const fs::path& album) {
    std::error_code error;
    fs::create_directories(album, error);
    if (CheckPermission(album) == Permission::Granted) return {};
    if (const fs::path link = DanglingLinkOn(album); !link.empty()) return link.string() + " is a link to nothing";
    return Paths::WriteError(error ? error.value() : EACCES);
}

std::string FileName(const DateTime& t) {
    return fmt::format("painting_{:04}{:02}{:02}{:02}{:02}{:02}{:03}_.png", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, t.millisecond);
}

Result Save(const fs::path& album, const std::string& name, int width, int height,
            const std::vector<uint8_t>& rgbTopDown) {
    Result result;
    result.path = album / name;
    if (width <= 0 || height <= 0 || rgbTopDown.size() < size_t(width) * height * 3) {
        result.error = fmt::format("the picture of {}x{} has {} bytes", width, height, rgbTopDown.size());
        return result;
    }
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        rgba[i * 4 + 0] = rgbTopDown[i * 3 + 0];
        rgba[i * 4 + 1] = rgbTopDown[i * 3 + 1];
        rgba[i * 4 + 2] = rgbTopDown[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    const std::string png = EncodePng(width, height, rgba);
    if (png.empty()) {
        result.error = "the picture could not be encoded";
        return result;
    }
    // Written under a hidden name first, then put in place without replacing anything: a full disk leaves only the
    // hidden file, which goes.
    const fs::path partial = album / ("." + name + fmt::format(".{}.part", ::getpid()));
    int error = WriteWhole(partial, png);
    const fs::path stem = fs::path(name).stem();
    const std::string extension = fs::path(name).extension().string();
    for (int copy = 1; !error; ++copy) {
        if (copy == 10000) {
            result.error = "every copy of the name is taken";
            break;
        }
        const fs::path target = album / (copy == 1 ? name : stem.string() + fmt::format("-{}", copy) + extension);
        error = Place(partial, target);
        if (!error) {
            result.success = true;
            result.path = target;
            break;
        }
        if (error == EEXIST) error = 0;
    }
    if (error) result.error = Paths::WriteError(error);
    std::error_code ignored;
    fs::remove(partial, ignored);
    return result;
}

}  // namespace PaintingGallery

/*
 * The folder lives exactly as long as its holder, so a test keeps the TempFolder in scope while it
 * uses paths under it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

/// A fresh folder under the system's temporary folder, removed with its contents when the holder goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallycubes-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern itself, so pattern holds the real
        // path only after the call.
        m_path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                         : std::filesystem::temp_directory_path() / "tallycubes-test";
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

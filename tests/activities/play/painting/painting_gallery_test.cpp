/*
 * Checks how paintings are named and saved as PNG files in an album folder, against real temporary
 * folders. Permission is read from the state of the folder itself, a request creates it, and a
 * save writes into a folder that must already exist. A save never replaces a picture and leaves
 * nothing behind when it fails. Two tests run inside a confined child, where hard links are
 * refused or the disk is full, and skip where that cannot be arranged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "activities/play/painting/painting_gallery.h"
#include "engine/render/texture.h"
#include "support/confined_child.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using PaintingGallery::Permission;

namespace {

// Makes 4 by 2 pixels of three bytes, 24 in all, so callers pass 4 and 2 as the size. The red
// value marks which picture a file holds.
std::vector<uint8_t> Picture(uint8_t red) {
    std::vector<uint8_t> rgb(4 * 2 * 3, 0);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = red;
    return rgb;
}

uint8_t RedOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // PNG keeps values exactly, so the first byte read back equals the red that was saved.
    return DecodeImage(bytes)->GetPixels()[0];
}

TEST(PaintingGallery, APaintingIsNamedByTheLocalTimeToTheMillisecond) {
    // Each part is padded to a fixed width: month 3 becomes 03 and millisecond 42 becomes 042, so
    // names sort by time.
    EXPECT_EQ(PaintingGallery::FileName({2024, 3, 3, 14, 5, 9, 42}), "painting_20240303140509042_.png");
    EXPECT_NE(PaintingGallery::FileName({2024, 3, 3, 14, 5, 9, 42}),
              PaintingGallery::FileName({2024, 3, 3, 14, 5, 9, 43}));
}

TEST(PaintingGallery, TheAnswerComesFromTheFolder) {
    TempFolder temp;
    const fs::path album = temp.path() / "Pictures" / "album";
    EXPECT_EQ(PaintingGallery::CheckPermission(album), Permission::ShouldAsk);
    // An empty answer means success. The missing parent folder is created along with the album.
    EXPECT_EQ(PaintingGallery::RequestPermission(album), "");
    EXPECT_EQ(PaintingGallery::CheckPermission(album), Permission::Granted);

    std::ofstream(temp.path() / "file") << "x";
    // A plain file stands where a folder is needed, so asking could not help and the answer is a
    // refusal.
    EXPECT_EQ(PaintingGallery::CheckPermission(temp.path() / "file" / "album"), Permission::Denied);
    if (::geteuid() != 0) {  // permissions do not hold the superuser back
        // Readable but not writable: the check reports it, and a save fails as well.
        fs::permissions(album, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(PaintingGallery::CheckPermission(album), Permission::Denied);
        EXPECT_FALSE(PaintingGallery::Save(album, "refused.png", 4, 2, Picture(10)).success);
        fs::permissions(album, fs::perms::owner_all);
    }
}

TEST(PaintingGallery, ARequestThatCannotMakeTheFolderSaysWhy) {
    TempFolder temp;
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "Pictures");
    const std::pair<fs::path, std::string> cases[] = {
        {temp.path() / "Pictures" / "Tallycubes" / "album",
         (temp.path() / "Pictures").string() + " is a link to nothing"},
        {temp.path() / std::string(300, 'n') / "album", "File name too long"},
    };
    for (const auto& [album, why] : cases) {
        // Being told to ask is no promise: the folder is merely absent, and only the request finds
        // out that it cannot be made.
        EXPECT_EQ(PaintingGallery::CheckPermission(album), Permission::ShouldAsk) << album;
        EXPECT_EQ(PaintingGallery::RequestPermission(album), why);
    }
}

std::vector<fs::path> Files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    // Directory order is unspecified, so the list is sorted before comparing. A hyphen sorts
    // before a dot, which puts painting_1_-2.png ahead of painting_1_.png.
    std::ranges::sort(files);
    return files;
}

TEST(PaintingGallery, WithoutHardLinksASaveStillLandsAndNeverReplacesAPicture) {
    TempFolder temp;
    const fs::path album = temp.path();
    const auto outcome = ConfinedChild::Run(ConfinedChild::RefuseHardLinks, [&] {
        std::ofstream(album / "probe") << "x";
        // Proves that links really are refused here; otherwise the saves could pass without using
        // the other way of writing. The error number is read straight after the call, before
        // anything can change it.
        const bool refused = ::link((album / "probe").c_str(), (album / "probe-2").c_str()) != 0 && errno == EPERM;
        fs::remove(album / "probe");
        const auto first = PaintingGallery::Save(album, "painting_1_.png", 4, 2, Picture(10));
        const auto second = PaintingGallery::Save(album, "painting_1_.png", 4, 2, Picture(200));
        return refused && first.success && second.success && first.path == album / "painting_1_.png" &&
               second.path == album / "painting_1_-2.png";
    });
    if (outcome == ConfinedChild::Outcome::Unavailable) GTEST_SKIP() << "hard links cannot be refused here";
    EXPECT_EQ(outcome, ConfinedChild::Outcome::Held);
    ASSERT_EQ(Files(album), (std::vector<fs::path>{"painting_1_-2.png", "painting_1_.png"}));
    EXPECT_EQ(RedOf(album / "painting_1_.png"), 10);
    EXPECT_EQ(RedOf(album / "painting_1_-2.png"), 200);
}

TEST(PaintingGallery, AFullDiskFailsSayingSoAndLeavesNothingBehind) {
    TempFolder temp;
    const fs::path disk = temp.path();
    const auto outcome = ConfinedChild::Run(
        [&] { return ConfinedChild::MountSmallDiskAt(disk); },
        [&] {
            ConfinedChild::FillDisk(disk);
            const auto saved = PaintingGallery::Save(disk, "a.png", 64, 64, std::vector<uint8_t>(64 * 64 * 3, 7));
            // The failed save still names the path it was aiming for. The filler must be the only
            // file left, so a partly written picture counts as a failure.
            return !saved.success && saved.error == "the disk is full" && saved.path == disk / "a.png" &&
                   Files(disk) == std::vector<fs::path>{"filler"};
        });
    if (outcome == ConfinedChild::Outcome::Unavailable) GTEST_SKIP() << "no disk of its own can be mounted here";
    EXPECT_EQ(outcome, ConfinedChild::Outcome::Held);
}

TEST(PaintingGallery, ASecondSaveWithTheSameNameKeepsTheFirst) {
    TempFolder temp;
    const auto first = PaintingGallery::Save(temp.path(), "painting_1_.png", 4, 2, Picture(10));
    const auto second = PaintingGallery::Save(temp.path(), "painting_1_.png", 4, 2, Picture(200));
    ASSERT_TRUE(first.success && second.success);
    EXPECT_EQ(first.path, temp.path() / "painting_1_.png");
    // A taken name gets -2 before the extension, so callers must use the returned path and not the
    // name they asked for.
    EXPECT_EQ(second.path, temp.path() / "painting_1_-2.png");
    EXPECT_EQ(RedOf(first.path), 10);
    EXPECT_EQ(RedOf(second.path), 200);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path())) ++files;
    EXPECT_EQ(files, 2);  // nothing half-written left beside them
}

TEST(PaintingGallery, AFailedWriteLeavesNoFile) {
    TempFolder temp;
    // A save does not create its folder; that is left to the permission request.
    const auto missing = PaintingGallery::Save(temp.path() / "missing", "a.png", 4, 2, Picture(1));
    EXPECT_FALSE(missing.success);
    EXPECT_EQ(missing.error, "No such file or directory");
    // Three bytes where 4 by 2 pixels need 24: the save is refused, and the folder stays empty.
    EXPECT_FALSE(PaintingGallery::Save(temp.path(), "short.png", 4, 2, {1, 2, 3}).success);
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

}  // namespace

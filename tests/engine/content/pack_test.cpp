/*
 * Checks that a pack file gives back the items, needs and aliases written to it, and that damaged
 * or missing files are refused. The fixture writes a small pack before each test and removes it
 * afterwards. Tests open that file by its path, or first replace its content with altered bytes
 * through Rewrite. The failed write uses a second path beside it, so that the fixture's own pack
 * can be compared before and after.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/pack.h"

namespace {

class PackFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go side by side from overwriting each other's pack.
        m_file = std::filesystem::temp_directory_path() / ("tallycubes-pack-" + std::to_string(getpid()) + ".pack");
        // An alias carries its target address where an item carries its bytes. The first alias
        // stands for one item, the second for a whole folder.
        Pack::Write(m_file, {{"scenes/Menu", "scene", "menu bytes", {"ui/bell"}},
                             {"ui/bell", "template", "bell bytes", {}},
                             {"ui/bells/big", "template", "big", {}},
                             {"scene/menu", "alias", "scenes/Menu", {}},
                             {"Assets/_App/UI", "alias", "ui", {}}});
    }
    void TearDown() override { std::filesystem::remove(m_file); }

    std::string Bytes() const {
        std::ifstream in(m_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, so it is closed when the statement ends and the bytes are in the
    // file before a test opens it.
    void Rewrite(const std::string& bytes) const { std::ofstream(m_file, std::ios::binary) << bytes; }

    std::filesystem::path m_file;
};

TEST_F(PackFile, RoundTripsItemsNeedsAndAliases) {
    const Pack pack(m_file);
    // Five things were written, but the two aliases do not count as entries.
    EXPECT_EQ(pack.entries().size(), 3u);
    const Pack::Entry* menu = pack.Find("scene/menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->address, "scenes/Menu");
    EXPECT_EQ(menu->kind, "scene");
    EXPECT_EQ(menu->needs, std::vector<std::string>{"ui/bell"});
    EXPECT_EQ(pack.Read(*menu), "menu bytes");
    // The folder alias replaces the front of the address: Assets/_App/UI/bell becomes ui/bell.
    ASSERT_NE(pack.Find("Assets/_App/UI/bell"), nullptr);
    EXPECT_EQ(pack.Read(*pack.Find("Assets/_App/UI/bell")), "bell bytes");
    EXPECT_EQ(pack.Find("scene/nothing"), nullptr);
    EXPECT_EQ(pack.Under("ui"), (std::vector<std::string>{"ui/bell", "ui/bells/big"}));
    EXPECT_EQ(pack.Under("Assets/_App/UI/bells"), std::vector<std::string>{"ui/bells/big"});
    // Folders match by whole path parts, so u finds nothing although ui/bell starts with that
    // letter.
    EXPECT_TRUE(pack.Under("u").empty());
}

TEST_F(PackFile, FuzzedDamageIsRefusedWithAClearLine) {
    const std::string good = Bytes();
    // Opens the pack and reads every entry, because damage to an item's bytes need not show until
    // they are read. A refusal counts only if its message says damaged.
    const auto opens = [&](const std::string& bytes) {
        Rewrite(bytes);
        try {
            const Pack pack(m_file);
            for (const auto& [address, entry] : pack.entries()) pack.Read(entry);
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << error.what();
            return false;
        }
        return true;
    };
    EXPECT_TRUE(opens(good));
    for (size_t size : {size_t(0), size_t(5), good.size() / 2, good.size() - 1}) {
        EXPECT_FALSE(opens(good.substr(0, size))) << size;
    }
    // A flip anywhere, in an item's bytes or in the catalogue, is caught by a checksum.
    for (size_t at = 8; at < good.size() - 8; ++at) {
        std::string flipped = good;
        // The exclusive or turns over one bit, so the byte is certain to differ from the good one.
        flipped[at] = char(flipped[at] ^ 0x20);
        EXPECT_FALSE(opens(flipped)) << at;
    }
}

TEST_F(PackFile, AFailedWriteLeavesTheOldPackWhole) {
    const std::string before = Bytes();
    const auto folder = m_file.string() + ".d";
    std::filesystem::create_directories(folder);
    // A folder where the file should go cannot be replaced, so the write fails and nothing changes.
    EXPECT_THROW(Pack::Write(folder, {{"a", "text", "b", {}}}), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Bytes(), before);
    std::filesystem::remove_all(folder);
    // The failed write must not leave its partial file beside the target either.
    for (const auto& entry : std::filesystem::directory_iterator(m_file.parent_path())) {
        EXPECT_EQ(entry.path().string().find(".pack.d.part"), std::string::npos) << entry.path();
    }
}

TEST(PackMissing, IsRefused) { EXPECT_THROW(Pack("/nonexistent/tallycubes.pack"), std::runtime_error); }

}  // namespace

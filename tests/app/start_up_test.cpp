/*
 * Damages one scene in a copy of the pack, then plays the real game headless on that copy.
 * SpoiltPack makes the copy in a test's own temporary folder and GameOn points the runtime at it,
 * so the baked pack is only read. One test expects the run to end with a message that names the
 * scene, the other expects play to stay in the scene already open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/runtime.h"
#include "playtest/playtest.h"
#include "support/paths.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the game's pack in which the bytes of one item are spoilt, as a torn download or a bad disk leaves them.
fs::path SpoiltPack(const fs::path& folder, const std::string& address) {
    const fs::path copy = folder / "spoilt.pack";
    fs::copy_file(PackFile(), copy, fs::copy_options::overwrite_existing);
    uint64_t at = 0;
    {
        // The reader lives only inside this block, so it is gone before the same file is opened
        // for writing. Only the offset is carried out.
        const Pack pack(copy);
        const Pack::Entry* entry = pack.Find(address);
        if (!entry) throw std::runtime_error("the pack holds no " + address);
        // The middle of the item is hit, so its neighbours stay whole: an item of 51 bytes at
        // offset 1000 is changed at 1025.
        at = entry->offset + entry->size / 2;
    }
    std::fstream file(copy, std::ios::binary | std::ios::in | std::ios::out);
    file.seekg(std::streamoff(at));
    const char was = char(file.get());
    // Reading moved the position on by one, and a file stream needs a seek between a read and a
    // write.
    file.seekp(std::streamoff(at));
    // XOR with a value other than zero always changes the byte, and the file keeps its length.
    file.put(char(was ^ 0x55));
    return copy;
}

Options GameOn(const fs::path& pack, const fs::path& data) {
    Options options;
    options.runtime.pack = pack;
    options.runtime.headless = true;
    options.runtime.seed = 7;
    options.runtime.dataDir = data;
    return options;
}

TEST(StartUp, ASceneThatCannotBeLoadedOnTheWayToTheMainMenuEndsTheRunAsADamagedPackDoes) {
    for (const char* scene : {"hub_boot", "hub_main_menu"}) {
        SCOPED_TRACE(scene);
        TempFolder folder;
        Playtest game(GameOn(SpoiltPack(folder.path(), std::string("scene/") + scene), folder.path() / "data"));
        std::string ended;
        try {
            for (int second = 0; second < 30; ++second) game.Handle("step 1");
        } catch (const RuntimeEnded& error) {
            ended = error.what();
        }
        // If no step throws, the text stays empty and this fails, naming the scene the game was
        // still in.
        EXPECT_NE(ended.find("the game's content is missing or damaged (the scene '" + std::string(scene) +
                             "' cannot be loaded); run ./build.sh to bake it again"),
                  std::string::npos)
            << "still on '" << Scenes::activeName() << "': " << ended;
    }
}

TEST(StartUp, ASceneThatCannotBeLoadedOnceTheMainMenuIsOpenLeavesTheChildWhereTheyAre) {
    TempFolder folder;
    Playtest game(GameOn(SpoiltPack(folder.path(), "scene/hub_filter_menu"), folder.path() / "data"));
    for (int second = 0; second < 30 && Scenes::activeName() != "hub_main_menu"; ++second) game.Handle("step 1");
    ASSERT_EQ(Scenes::activeName(), "hub_main_menu");
    Scenes::Load("hub_filter_menu");
    EXPECT_NO_THROW(game.Handle("step 2"));
    EXPECT_EQ(Scenes::activeName(), "hub_main_menu");
}

}  // namespace

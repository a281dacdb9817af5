#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/time.h"

namespace Player {

/// The stored record of one player: who they are in the list of profiles.
struct PlayerProfile {
    int id = 0;
    std::string name;
    /// None for the profile made at first start.
    std::optional<std::string> iconID;

    bool operator==(const PlayerProfile&) const = default;
};

/// One reward sticker of one character, as the player has it.
struct PlayerStickerData {
    std::string StickerKey;
    bool Unlocked = false;
    bool _IsNewInStickerBook = true;

    bool IsNewInStickerBook() const { return _IsNewInStickerBook; }
    void ViewedInStickerBook() { _IsNewInStickerBook = false; }
    bool IsUnlocked() const { return Unlocked; }
    void Unlock() { Unlocked = true; }
};

/// One character, as the player has it: unlocked or not, its stickers, and its new marks. Nothing here saves.
struct PlayerTallycubeData {
    std::string TallycubeKey;
    std::optional<std::map<std::string, PlayerStickerData>> StickerData;
    bool Unlocked = false;
    bool _IsNewInStickerBook = true;
    bool _isNew = false;
    /// Not stored.
    std::function<void(const std::string&)> UnlockCallback;

    std::vector<PlayerStickerData*> Stickers();
    bool IsUnlocked() const { return Unlocked; }
    bool IsStickerUnlocked(const std::string& sticker) const;
    bool IsNewInStickerBook() const { return _IsNewInStickerBook; }
    void HasViewedInStickerBook() { _IsNewInStickerBook = false; }
    PlayerStickerData* GetSticker(const std::string& sticker);
    /// Clears the mark as it reads it.
    bool IsNew();
    void Unlock();
    void UnlockSticker(const std::string& sticker);
};

/// Where the player is on one level of the pathway.
struct PlayerPathwayLevel {
    int LevelNum = 0;
    int Index = 0;
    /// The highest index ever set on this level.
    int Highest = 0;
};

/// A player's progress: characters, stickers, the pathway and the seasonal flags.
struct PlayerProfileData {
    static constexpr int kLevels = 5;

    /// Starts reset.
    PlayerProfileData() { Reset(); }
    /// Made for a profile: stamped with the local time, reset, and logged.
    static PlayerProfileData Created(int id);

    int Id = 0;
    DateTime CreationDate;
    int SessionCount = 0;
    float TimePlayed = 0;
    std::optional<std::map<std::string, PlayerTallycubeData>> TallycubeData;
    int PathwayLevel = 0;
    std::map<int, PlayerPathwayLevel> PathwayLevels;
    bool Halloween21 = false;
    bool Xmas21 = false;

    /// Keeps the id, the creation date and the seasonal flags.
    void Reset();
    /// Brings a stored level and the indices into range, and adds levels that are missing.
    void Repair();
};

/// The records as stored text, and back. A field missing from a stored record takes its default; one of the wrong
/// kind logs an error and takes its default; text that is not a record at all yields none.
namespace Records {

std::string Write(const std::vector<PlayerProfile>& profiles);
std::string Write(const PlayerProfileData& data);
std::optional<std::vector<PlayerProfile>> ReadProfiles(const std::string& text);
std::optional<PlayerProfileData> ReadData(const std::string& text);

}  // namespace Records

}  // namespace Player

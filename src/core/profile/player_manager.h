#pragma once

#include "core/profile/player_records.h"
#include "core/service.h"
#include "engine/scene/event.h"

namespace Player {

/// Keeps the player profiles and the current profile's progress in the save store. Every change saves at once,
/// except setting the pathway level.
class PlayerManager : public Service<PlayerManager> {
public:
    static inline const std::string kProfileCountKey = "profile_count";
    static inline const std::string kProfilesKey = "player_profiles";
    static inline const std::string kDataKeyPrefix = "profile_data_";

    Event<> activeProfileChangeEvent;

    void Bind(Fields& fields) override;

    int PathwayLevel() const;
    /// Not saved until the next save.
    void SetPathwayLevel(int level);
    int GetPathwayIndex(int level) const;
    int GetPathwayHighest(int level) const;
    void PathwaySetIndex(int index, int level);
    void PathwayIncreaseIndex(int level);

    std::vector<PlayerTallycubeData*> Zivavevuvi();
    /// Sorted by key as text, so "10" comes before "2".
    std::vector<PlayerTallycubeData*> ZivavevuviUnlockedOnly();
    PlayerTallycubeData* GetTallycubeData(const std::string& key);
    bool IsNumberUnlocked(const std::string& key) const;
    bool IsStickerUnlocked(const std::string& key, const std::string& sticker) const;
    void UnlockTallycube(const std::string& key);
    void UnlockSticker(const std::string& key, const std::string& sticker);

    bool SpecialHalloween21() const;
    bool SpecialXmas21() const;
    void SetHalloween21();
    void SetXmas21();

    void ResetData();
    void Save();

    PlayerProfile CreateProfile(const std::string& name, std::optional<std::string> iconID);
    void SetProfile(const PlayerProfile& profile);
    void DeleteProfile(const PlayerProfile* profile);
    const std::vector<PlayerProfile>& profiles() const { return m_profiles; }
    const PlayerProfile& currentProfile() const { return m_currentProfile; }
    /// None only when the store could give no record.
    const PlayerProfileData* currentData() const { return m_data ? &*m_data : nullptr; }

    /// Opens the save store and loads or creates the profiles.
    void Init();

protected:
    void OnRegister() override { Init(); }

private:
    PlayerProfileData* Data(bool logMissing = true);
    const PlayerProfileData* Data(bool logMissing = true) const;
    PlayerPathwayLevel* Level(int level);
    const PlayerPathwayLevel* Level(int level) const;
    void LoadCurrentData();
    PlayerTallycubeData& Tallycube(const std::string& key);
    static std::string DataKey(int id) { return kDataKeyPrefix + std::to_string(id); }

    PlayerProfile m_currentProfile;
    std::optional<PlayerProfileData> m_data;
    std::vector<PlayerProfile> m_profiles;
    int m_profileCount = 0;
};

}  // namespace Player

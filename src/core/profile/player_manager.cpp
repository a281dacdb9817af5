/*
 * Holds the list of profiles and one loaded progress record, and keeps both in the save store.
 * Init loads or starts the list and makes one profile current, which brings that profile's record
 * into m_data; CreateProfile and SetProfile do the same later on. Queries and changes reach the
 * record through Data and Level, and Save writes it under the current profile's id.
 * m_currentProfile and m_data therefore have to change together, before anything saves.
 */
#include "core/profile/player_manager.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/platform/store.h"

namespace Player {

namespace {
constexpr const char* kNoData = "[PlayerManager] No Player profile data available";
}

void PlayerManager::Bind(Fields& fields) { fields("_dontDestroyOnLoad", _dontDestroyOnLoad); }

void PlayerManager::Init() {
    SaveStore::File();
    // A missing or negative count becomes 0. With a stored count of 2 and profiles 0 and 4, the
    // loop below raises it to 5. An unreadable list leaves the count alone, so the profile made in
    // its place still gets an unused id.
    m_profileCount = std::max(0, SaveStore::LoadInt(kProfileCountKey).value_or(0));
    std::optional<std::vector<PlayerProfile>> stored;
    if (const auto text = SaveStore::Load(kProfilesKey)) stored = Records::ReadProfiles(*text);
    if (!stored) {
        stored.emplace();
        SaveStore::Save(kProfilesKey, Records::Write(*stored));
    }
    m_profiles = std::move(*stored);
    // A count behind the list would hand out an id that is taken.
    for (const auto& profile : m_profiles) m_profileCount = std::max(m_profileCount, profile.id + 1);
    if (m_profiles.empty()) {
        CreateProfile("default", std::nullopt);
    } else {
        // The profile that was current last time is not stored, so each start takes the first in
        // the list, which is the earliest one still there.
        SetProfile(m_profiles.front());
    }
}

// The count is the next id: at first start the profile gets id 0 and the count becomes 1. The new
// record does not pass through LoadCurrentData, so its SessionCount stays 0.
PlayerProfile PlayerManager::CreateProfile(const std::string& name, std::optional<std::string> iconID) {
    const PlayerProfile profile{m_profileCount, name, std::move(iconID)};
    m_profiles.push_back(profile);
    m_profileCount += 1;
    m_currentProfile = profile;
    m_data = PlayerProfileData::Created(profile.id);
    // The list, the count and the record go in together, so a new profile is never without its record.
    SaveStore::SaveAll({{kProfileCountKey, std::to_string(m_profileCount)},
                        {kProfilesKey, Records::Write(m_profiles)},
                        {DataKey(profile.id), Records::Write(*m_data)}});
    // Raised after the save, so listeners find the new profile and its record both current and
    // stored.
    activeProfileChangeEvent();
    return profile;
}

void PlayerManager::SetProfile(const PlayerProfile& profile) {
    // Has to come before the load, which takes the id and the name from m_currentProfile.
    m_currentProfile = profile;
    LoadCurrentData();
    activeProfileChangeEvent();
}

// Leaves m_data filled whichever way it goes. A readable record with SessionCount 4 goes to 5, an
// unreadable one is replaced and goes to 1, and an absent one is created and stays at 0. The
// raised count stays in memory until the next Save.
void PlayerManager::LoadCurrentData() {
    const int id = m_currentProfile.id;
    const auto text = SaveStore::Load(DataKey(id));
    std::optional<PlayerProfileData> loaded;
    if (!text) {
        Log::Error("[PlayerManager] Player Profile not found: {}", m_currentProfile.name);
    } else {
        loaded = Records::ReadData(*text);
    }
    if (loaded) {
        // The key the record was found under decides its id, whatever the text says.
        loaded->Id = id;
        m_data = std::move(*loaded);
    } else {
        m_data = PlayerProfileData::Created(id);
        Save();
        // an absent record is a new profile's; an unreadable one stands in for a start like any other
        if (!text) return;
    }
    m_data->SessionCount += 1;
}

// Refuses to remove the last profile, so the list keeps a front to fall back on. The count is not
// lowered: after deleting 2 out of 0, 1 and 2, the next profile gets id 3.
void PlayerManager::DeleteProfile(const PlayerProfile* profile) {
    if (!profile) {
        Log::Error("[PlayerManager] No player profile is null");
        return;
    }
    if (m_profiles.size() <= 1) {
        Log::Error("[PlayerManager] Unable to Delete profile!");
        return;
    }
    // Copied first, because the pointer may lead into m_profiles, whose elements move or go in the
    // erase below.
    const int id = profile->id;
    const bool wasCurrent = id == m_currentProfile.id;
    SaveStore::DeleteFile(DataKey(id));
    SaveStore::DeleteKey(DataKey(id));
    std::erase_if(m_profiles, [id](const PlayerProfile& each) { return each.id == id; });
    SaveStore::Save(kProfilesKey, Records::Write(m_profiles));
    if (wasCurrent && !m_profiles.empty()) SetProfile(m_profiles.front());
}

// Gives null until a profile has been created or loaded. Callers for whom a missing record is no
// error pass false.
PlayerProfileData* PlayerManager::Data(bool logMissing) {
    if (!m_data && logMissing) Log::Error(kNoData);
    return m_data ? &*m_data : nullptr;
}

const PlayerProfileData* PlayerManager::Data(bool logMissing) const {
    if (!m_data && logMissing) Log::Error(kNoData);
    return m_data ? &*m_data : nullptr;
}

PlayerPathwayLevel* PlayerManager::Level(int level) {
    PlayerProfileData* data = Data();
    if (!data) return nullptr;
    const auto found = data->PathwayLevels.find(level);
    if (found == data->PathwayLevels.end()) {
        Log::Error("[PlayerManager] There is no pathway level {}", level);
        return nullptr;
    }
    return &found->second;
}

const PlayerPathwayLevel* PlayerManager::Level(int level) const {
    // Shares the lookup above; the cast holds only as long as that version changes nothing in the
    // object.
    return const_cast<PlayerManager*>(this)->Level(level);
}

int PlayerManager::PathwayLevel() const {
    const PlayerProfileData* data = Data();
    return data ? data->PathwayLevel : -1;
}

// Takes the number as given. One outside 0..4 is brought into range when the record is next read,
// so a saved 7 comes back as 4.
void PlayerManager::SetPathwayLevel(int level) {
    if (PlayerProfileData* data = Data()) data->PathwayLevel = level;
}

int PlayerManager::GetPathwayIndex(int level) const {
    const PlayerPathwayLevel* entry = Level(level);
    return entry ? entry->Index : -1;
}

int PlayerManager::GetPathwayHighest(int level) const {
    const PlayerPathwayLevel* entry = Level(level);
    return entry ? entry->Highest : -1;
}

// Highest only rises: from Index 5 and Highest 5, setting 2 gives 2 and 5. An unknown level logs
// in Level and saves nothing.
void PlayerManager::PathwaySetIndex(int index, int level) {
    PlayerPathwayLevel* entry = Level(level);
    if (!entry) return;
    entry->Index = index;
    entry->Highest = std::max(entry->Highest, index);
    Save();
}

void PlayerManager::PathwayIncreaseIndex(int level) {
    PlayerPathwayLevel* entry = Level(level);
    if (!entry) return;
    entry->Index += 1;
    entry->Highest = std::max(entry->Highest, entry->Index);
    Save();
}

// The pointers lead into m_data. Adding characters leaves them valid, but a reset or a change of
// profile does not.
std::vector<PlayerTallycubeData*> PlayerManager::Zivavevuvi() {
    std::vector<PlayerTallycubeData*> all;
    PlayerProfileData* data = Data();
    if (!data || !data->TallycubeData) return all;
    for (auto& [key, tallycube] : *data->TallycubeData) all.push_back(&tallycube);
    return all;
}

std::vector<PlayerTallycubeData*> PlayerManager::ZivavevuviUnlockedOnly() {
    auto all = Zivavevuvi();
    std::erase_if(all, [](const PlayerTallycubeData* each) { return !each->Unlocked; });
    // The map is ordered by its own keys, while a stored TallycubeKey may differ from the key it
    // is filed under.
    std::ranges::stable_sort(all, {}, &PlayerTallycubeData::TallycubeKey);
    return all;
}

PlayerTallycubeData* PlayerManager::GetTallycubeData(const std::string& key) {
    PlayerProfileData* data = Data();
    if (!data || !data->TallycubeData) return nullptr;
    const auto found = data->TallycubeData->find(key);
    return found == data->TallycubeData->end() ? nullptr : &found->second;
}

bool PlayerManager::IsNumberUnlocked(const std::string& key) const {
    const auto* tallycube = const_cast<PlayerManager*>(this)->GetTallycubeData(key);
    return tallycube && tallycube->Unlocked;
}

bool PlayerManager::IsStickerUnlocked(const std::string& key, const std::string& sticker) const {
    const auto* tallycube = const_cast<PlayerManager*>(this)->GetTallycubeData(key);
    return tallycube && tallycube->IsStickerUnlocked(sticker);
}

// Finds or makes the entry. It reads m_data without a check, so callers have to test Data() first.
PlayerTallycubeData& PlayerManager::Tallycube(const std::string& key) {
    auto& all = m_data->TallycubeData;
    if (!all) all.emplace();
    auto [entry, made] = all->try_emplace(key);
    if (made) {
        entry->second.TallycubeKey = key;
        entry->second.StickerData.emplace();
    }
    return entry->second;
}

void PlayerManager::UnlockTallycube(const std::string& key) {
    if (!Data()) return;
    Tallycube(key).Unlock();
    Save();
}

void PlayerManager::UnlockSticker(const std::string& key, const std::string& sticker) {
    if (!Data()) return;
    PlayerTallycubeData& tallycube = Tallycube(key);
    // A sticker brings its character with it. This also sets the character's new mark again, even
    // if it was unlocked before.
    tallycube.Unlock();
    tallycube.UnlockSticker(sticker);
    Save();
}

bool PlayerManager::SpecialHalloween21() const {
    const PlayerProfileData* data = Data();
    return data && data->Halloween21;
}

bool PlayerManager::SpecialXmas21() const {
    const PlayerProfileData* data = Data();
    return data && data->Xmas21;
}

void PlayerManager::SetHalloween21() {
    if (PlayerProfileData* data = Data()) {
        data->Halloween21 = true;
        Save();
    }
}

void PlayerManager::SetXmas21() {
    if (PlayerProfileData* data = Data()) {
        data->Xmas21 = true;
        Save();
    }
}

void PlayerManager::ResetData() {
    if (PlayerProfileData* data = Data(false)) {
        data->Reset();
        Save();
    }
}

void PlayerManager::Save() {
    if (!m_data) {
        Log::Error("[PlayerManager] Current Profile Data is null");
        return;
    }
    SaveStore::Save(DataKey(m_currentProfile.id), Records::Write(*m_data));
}

}  // namespace Player

/*
 * Turns profiles and progress into JSON text and back, and holds the rules by which a record
 * changes. Write builds ordered JSON through the ToJson helpers. Reading goes through Parse, which
 * rejects text that is not JSON, then through Take field by field, so one bad field does not cost
 * the rest. ReadData ends in Repair, which gives the rest of the program a full set of pathway
 * levels with indices in range.
 */
#include "core/profile/player_records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/log.h"

namespace Player {

using Json = nlohmann::ordered_json;

// The pointers lead into StickerData and stay valid until the map is cleared or replaced.
std::vector<PlayerStickerData*> PlayerTallycubeData::Stickers() {
    std::vector<PlayerStickerData*> all;
    if (!StickerData) return all;
    for (auto& [key, sticker] : *StickerData) all.push_back(&sticker);
    return all;
}

bool PlayerTallycubeData::IsStickerUnlocked(const std::string& sticker) const {
    if (!StickerData) return false;
    const auto found = StickerData->find(sticker);
    return found != StickerData->end() && found->second.Unlocked;
}

PlayerStickerData* PlayerTallycubeData::GetSticker(const std::string& sticker) {
    if (!StickerData) return nullptr;
    const auto found = StickerData->find(sticker);
    return found == StickerData->end() ? nullptr : &found->second;
}

// True once after each Unlock, then false until the next. The cleared mark reaches the store only
// if the owner saves afterwards.
bool PlayerTallycubeData::IsNew() { return std::exchange(_isNew, false); }

// Does not check whether it is unlocked already, so a repeated call sets the mark and runs the
// callback again. The callback comes last and sees the finished state; it is empty on a record
// read from the store, hence the test.
void PlayerTallycubeData::Unlock() {
    Unlocked = true;
    _isNew = true;
    if (UnlockCallback) UnlockCallback(TallycubeKey);
}

// Makes the sticker's entry if needed and unlocks it, but leaves the character's own Unlocked as
// it is; the caller unlocks that separately.
void PlayerTallycubeData::UnlockSticker(const std::string& sticker) {
    if (!StickerData) StickerData.emplace();
    auto [entry, made] = StickerData->try_emplace(sticker);
    if (made) entry->second.StickerKey = sticker;
    entry->second.Unlock();
}

// The constructor has already reset the record; the date and id set here survive the second Reset,
// which leaves both alone.
PlayerProfileData PlayerProfileData::Created(int id) {
    PlayerProfileData data;
    data.Id = id;
    data.CreationDate = Time::LocalNow();
    data.Reset();
    Log::Info("[PlayerProfileData] ProfileData Created.");
    return data;
}

void PlayerProfileData::Reset() {
    SessionCount = 0;
    TimePlayed = 0;
    // Empties the map but keeps it present, so it is then written as an empty object and not as
    // null.
    if (TallycubeData) TallycubeData->clear();
    PathwayLevel = 0;
    PathwayLevels.clear();
    for (int level = 0; level < kLevels; ++level) PathwayLevels[level] = {level, 0, 0};
}

// Afterwards the map holds exactly the levels 0 to 4. Stored levels 0, 1 and 9 lose the 9 and gain
// 2, 3 and 4 at index 0; a PathwayLevel of 7 becomes 4.
void PlayerProfileData::Repair() {
    if (PathwayLevel < 0 || PathwayLevel >= kLevels) {
        Log::Error("[PlayerProfileData] The stored pathway level {} is out of range; it is brought to 0..{}",
                   PathwayLevel, kLevels - 1);
        PathwayLevel = std::clamp(PathwayLevel, 0, kLevels - 1);
    }
    std::erase_if(PathwayLevels, [](const auto& entry) {
        const bool outside = entry.first < 0 || entry.first >= kLevels;
        if (outside)
            Log::Error("[PlayerProfileData] A stored pathway level {} does not exist; it is dropped", entry.first);
        return outside;
    });
    for (int level = 0; level < kLevels; ++level) {
        auto [entry, made] = PathwayLevels.try_emplace(level, PlayerPathwayLevel{level, 0, 0});
        PlayerPathwayLevel& each = entry->second;
        // The map key is the authority on a level's number.
        each.LevelNum = level;
        if (each.Index < 0 || each.Highest < 0) {
            Log::Error("[PlayerProfileData] A stored pathway index of level {} is below 0; it is brought to 0", level);
            each.Index = std::max(each.Index, 0);
            each.Highest = std::max(each.Highest, 0);
        }
        // Runs after the raise to 0, so both are valid by then. Index 6 with Highest 4 gives
        // Highest 6.
        each.Highest = std::max(each.Highest, each.Index);
    }
}

namespace Records {
namespace {

// Local time without a zone, such as 2021-10-05T08:03:09.040. The three padded digits matter,
// since DateFrom reads the fraction as a whole number: 040 gives 40 milliseconds, while a bare 4
// would give 4.
std::string DateText(const DateTime& at) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", at.year, at.month, at.day, at.hour, at.minute,
                       at.second, at.millisecond);
}

DateTime DateFrom(const std::string& text) {
    DateTime at;
    // Six values are enough, so a date without milliseconds is accepted and keeps the default
    // there. A date alone yields three and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%d", &at.year, &at.month, &at.day, &at.hour, &at.minute,
                    &at.second, &at.millisecond) < 6) {
        Log::Error("[PlayerProfileData] The stored date '{}' cannot be read", text);
        // A fresh value, because sscanf may already have filled part of `at`.
        return {};
    }
    return at;
}

/// Reads one field into `value` when it is there and of the right kind.
template <class T>
void Take(const Json& record, const char* name, T& value) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return;
    try {
        // get throws before the assignment when the kind is wrong, so `value` keeps the default
        // the caller gave it.
        value = found->get<T>();
    } catch (const Json::exception&) {
        Log::Error("[PlayerProfileData] The stored field '{}' holds {}, which is not what it should be", name,
                   found->dump());
    }
}

Json ToJson(const PlayerStickerData& sticker) {
    return {{"StickerKey", sticker.StickerKey},
            {"Unlocked", sticker.Unlocked},
            {"_IsNewInStickerBook", sticker._IsNewInStickerBook}};
}

Json ToJson(const PlayerTallycubeData& tallycube) {
    // Null stands for no sticker map at all and an empty object for a map without entries;
    // TallycubeFrom keeps the two apart when reading.
    Json stickers = nullptr;
    if (tallycube.StickerData) {
        stickers = Json::object();
        for (const auto& [key, sticker] : *tallycube.StickerData) stickers[key] = ToJson(sticker);
    }
    return {{"TallycubeKey", tallycube.TallycubeKey},
            {"StickerData", stickers},
            {"Unlocked", tallycube.Unlocked},
            {"_IsNewInStickerBook", tallycube._IsNewInStickerBook},
            {"_isNew", tallycube._isNew}};
}

// Anything but an object gives a default sticker, which is locked and has an empty StickerKey.
PlayerStickerData StickerFrom(const Json& record) {
    PlayerStickerData sticker;
    if (!record.is_object()) return sticker;
    Take(record, "StickerKey", sticker.StickerKey);
    Take(record, "Unlocked", sticker.Unlocked);
    Take(record, "_IsNewInStickerBook", sticker._IsNewInStickerBook);
    return sticker;
}

PlayerTallycubeData TallycubeFrom(const Json& record) {
    PlayerTallycubeData tallycube;
    if (!record.is_object()) return tallycube;
    Take(record, "TallycubeKey", tallycube.TallycubeKey);
    Take(record, "Unlocked", tallycube.Unlocked);
    Take(record, "_IsNewInStickerBook", tallycube._IsNewInStickerBook);
    Take(record, "_isNew", tallycube._isNew);
    if (const auto stickers = record.find("StickerData"); stickers != record.end() && stickers->is_object()) {
        tallycube.StickerData.emplace();
        for (const auto& [key, sticker] : stickers->items()) (*tallycube.StickerData)[key] = StickerFrom(sticker);
    }
    return tallycube;
}

std::optional<Json> Parse(const std::string& text, const char* what) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value. The
    // text "null" is valid JSON but is refused as well.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || parsed.is_null()) {
        Log::Error("[PlayerManager] The stored {} cannot be read", what);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string Write(const std::vector<PlayerProfile>& profiles) {
    Json list = Json::array();
    for (const auto& profile : profiles) {
        list.push_back({{"id", profile.id},
                        {"name", profile.name},
                        {"iconID", profile.iconID ? Json(*profile.iconID) : Json(nullptr)}});
    }
    return list.dump();
}

std::string Write(const PlayerProfileData& data) {
    Json tallycubes = nullptr;
    if (data.TallycubeData) {
        tallycubes = Json::object();
        for (const auto& [key, tallycube] : *data.TallycubeData) tallycubes[key] = ToJson(tallycube);
    }
    Json levels = Json::object();
    for (const auto& [level, entry] : data.PathwayLevels) {
        // JSON object keys are strings, so the level number is written as text and ReadData turns
        // it back.
        levels[std::to_string(level)] = {
            {"LevelNum", entry.LevelNum}, {"Index", entry.Index}, {"Highest", entry.Highest}};
    }
    const Json record = {{"Id", data.Id},
                         {"CreationDate", DateText(data.CreationDate)},
                         {"SessionCount", data.SessionCount},
                         {"TimePlayed", data.TimePlayed},
                         {"TallycubeData", tallycubes},
                         {"PathwayLevel", data.PathwayLevel},
                         {"PathwayLevels", levels},
                         {"Halloween21", data.Halloween21},
                         {"Xmas21", data.Xmas21}};
    return record.dump();
}

// An empty stored list gives an empty vector, not none; Init tells the two apart. Elements that
// are not objects are skipped without costing the others.
std::optional<std::vector<PlayerProfile>> ReadProfiles(const std::string& text) {
    const auto parsed = Parse(text, "profile list");
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        Log::Error("[PlayerManager] The stored profile list is not a list");
        return std::nullopt;
    }
    std::vector<PlayerProfile> profiles;
    for (const Json& each : *parsed) {
        if (!each.is_object()) continue;
        PlayerProfile profile;
        Take(each, "id", profile.id);
        Take(each, "name", profile.name);
        std::string icon;
        // Null is an ordinary value here, meaning no icon. Any other kind that is not a string is
        // also treated as none, without an error.
        if (each.contains("iconID") && each["iconID"].is_string()) profile.iconID = each["iconID"].get<std::string>();
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::optional<PlayerProfileData> ReadData(const std::string& text) {
    const auto parsed = Parse(text, "progress record");
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        Log::Error("[PlayerManager] The stored progress record is not a record");
        return std::nullopt;
    }
    const Json& record = *parsed;
    // Starts with the constructor's defaults, so each field that is absent below keeps a usable
    // value, including the five levels at index 0.
    PlayerProfileData data;
    Take(record, "Id", data.Id);
    std::string date;
    Take(record, "CreationDate", date);
    if (!date.empty()) data.CreationDate = DateFrom(date);
    Take(record, "SessionCount", data.SessionCount);
    Take(record, "TimePlayed", data.TimePlayed);
    Take(record, "PathwayLevel", data.PathwayLevel);
    Take(record, "Halloween21", data.Halloween21);
    Take(record, "Xmas21", data.Xmas21);
    if (const auto tallycubes = record.find("TallycubeData"); tallycubes != record.end() && tallycubes->is_object()) {
        data.TallycubeData.emplace();
        for (const auto& [key, each] : tallycubes->items()) (*data.TallycubeData)[key] = TallycubeFrom(each);
    }
    if (const auto levels = record.find("PathwayLevels"); levels != record.end() && levels->is_object()) {
        // Drops the constructor's levels so that only stored ones count; Repair adds back those
        // the record lacks.
        data.PathwayLevels.clear();
        for (const auto& [key, each] : levels->items()) {
            int level = 0;
            // A key that does not start with a number, or a value that is not an object, skips
            // that level alone.
            if (std::sscanf(key.c_str(), "%d", &level) != 1 || !each.is_object()) continue;
            PlayerPathwayLevel entry{level, 0, 0};
            Take(each, "Index", entry.Index);
            Take(each, "Highest", entry.Highest);
            data.PathwayLevels[level] = entry;
        }
    }
    // Has to come last, once the pathway level and the map are both filled in.
    data.Repair();
    return data;
}

}  // namespace Records
}  // namespace Player

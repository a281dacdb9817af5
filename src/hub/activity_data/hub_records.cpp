/*
 * Fills the hub's older records from authored fields and derives the colour of activity records
 * and buttons from their kind. ActivityConfig also chooses between its two video paths and keeps
 * its viewed mark in SaveStore, where reading and writing share one key built from the record's
 * own fields.
 */
#include "hub/activity_data/hub_records.h"

#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "engine/scene/enum_names.h"

namespace Hub {
namespace {

// Shared by both colour tables, so a song looks the same in each; green is 235 / 255, about 0.92.
const Color kSongYellow{1, 235 / 255.f, 4 / 255.f, 1};

}  // namespace

Color ActivityConfig::ColorOf(HubGlobals::ActivityType type) {
    switch (type) {
        case HubGlobals::ActivityType::Videos:
            return {0, 1, 1, 1};
        case HubGlobals::ActivityType::Stories:
            return {1, 0, 1, 1};
        case HubGlobals::ActivityType::Songs:
            return kSongYellow;
        case HubGlobals::ActivityType::Games:
            return {0, 1, 0, 1};
    }
    // Reached when the value matches no case, such as a number cast to the enum; white then stands
    // in.
    return {1, 1, 1, 1};
}

void ActivityConfig::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(_type, _name, _path, _pathAlt, _level, _orderId, _thumbnail, _featuredLetters, _featuredWords,
           _safeDistractorLetters, _isMeetLcGame);
    // The colour is not a bound field: it follows from _type, so it has to be worked out after the
    // fields are bound.
    _color = ColorOf(_type);
}

void ActivityConfig::Init(HubGlobals::ActivityType type, int level, const std::string& name,
                          const AssetReference& thumbnail, const std::string& urlOrSceneName, int orderInLevel) {
    _type = type;
    _level = level;
    _name = name;
    _thumbnail = thumbnail;
    _path = urlOrSceneName;
    _orderId = orderInLevel;
    _color = ColorOf(type);
}

const std::string& ActivityConfig::GetVideoPath() const { return HubGlobals::IsLocalUK() ? _pathAlt : _path; }

const std::string& ActivityConfig::GetVideoPath(bool withLyrics) const { return withLyrics ? _path : _pathAlt; }

std::string ActivityConfig::ViewedKey() const {
    // All four parts identify the record, so changing its kind, name, level or place makes it look
    // under another key and an earlier viewed mark is no longer found.
    return std::string(EnumName(_type)) + _name + std::to_string(_level) + std::to_string(_orderId);
}

bool ActivityConfig::Viewed() const {
    const auto stored = SaveStore::Load(ViewedKey());
    // With nothing stored the record counts as not viewed. SetViewed writes "true", but "1" is
    // accepted too.
    return stored && (*stored == "true" || *stored == "1");
}

void ActivityConfig::SetViewed(bool value) { SaveStore::Save(ViewedKey(), value ? "true" : "false"); }

void ActivityList::Bind(Fields& fields) { FIELDS(_activityList); }

void AssetData::Bind(Fields& fields) { FIELDS(Activity, Name, Url, Thumbnail, Level, _color); }

// Videos and stories have each other's colours compared with ActivityConfig::ColorOf, so the two
// tables are not interchangeable.
Color ActivityButtonData::ColorOf(HubGlobals::ActivityType type, Color current) {
    switch (type) {
        case HubGlobals::ActivityType::Videos:
            return {1, 0, 1, 1};
        case HubGlobals::ActivityType::Stories:
            return {0, 1, 1, 1};
        case HubGlobals::ActivityType::Songs:
            return kSongYellow;
        case HubGlobals::ActivityType::Games:
            return current;
    }
    return current;
}

void ActivityButtonData::Bind(Fields& fields) {
    FIELDS(Button, Activity, EbookTitle, Level, _color);
    // Here _color is bound as well, and it must be bound first: a game hands it back unchanged,
    // while the other kinds replace it.
    _color = ColorOf(Activity, _color);
}

}  // namespace Hub

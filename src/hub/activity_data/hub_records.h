#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/scene/maths.h"
#include "hub/activity_data/activity_config.h"

namespace Hub {

/// The hub's first kind of record, from before the pathway: a video, story, song or game filed by level and place,
/// with the colour of its kind.
class ActivityConfig : public ActivityData::ActivityConfigBase {
public:
    ActivityConfig() : ActivityConfigBase(ActivityData::ActivityType::Video) {}
    void Bind(Fields& fields) override;

    void Init(HubGlobals::ActivityType type, int level, const std::string& name, const AssetReference& thumbnail,
              const std::string& urlOrSceneName, int orderInLevel);
    /// The version without lyrics in the United Kingdom, the other elsewhere.
    const std::string& GetVideoPath() const;
    const std::string& GetVideoPath(bool withLyrics) const;
    /// Saved under the kind, name, level and place run together.
    bool Viewed() const;
    void SetViewed(bool value);
    std::string ViewedKey() const;

    HubGlobals::ActivityType Type() const { return _type; }
    Color color() const { return _color; }
    /// Videos cyan, stories magenta, songs yellow, games green.
    static Color ColorOf(HubGlobals::ActivityType type);

private:
    HubGlobals::ActivityType _type = HubGlobals::ActivityType::Videos;
    std::string _name, _path, _pathAlt;
    int _level = 0, _orderId = 0;
    AssetReference _thumbnail;
    std::vector<std::string> _featuredLetters, _featuredWords;
    std::string _safeDistractorLetters;
    bool _isMeetLcGame = false;
    Color _color{1, 1, 1, 1};
};

/// A list of the hub's first kind of record.
class ActivityList : public DataAsset {
public:
    void Bind(Fields& fields) override;
    const std::vector<Shared<ActivityConfig>>& List() const { return _activityList; }

private:
    std::vector<Shared<ActivityConfig>> _activityList;
};

/// A menu entry's content as the first hub filed it: where it plays from and how it is shown.
class AssetData : public DataAsset {
public:
    void Bind(Fields& fields) override;

    HubGlobals::ActivityType Activity = HubGlobals::ActivityType::Videos;
    std::string Name, Url;
    AssetReference Thumbnail;
    int Level = 0;
    Color color() const { return _color; }

private:
    Color _color{1, 0, 0, 1};
};

/// How the first hub drew a menu button for an entry: its template, its kind, the story it opens and its colour.
class ActivityButtonData : public DataAsset {
public:
    void Bind(Fields& fields) override;

    AssetReference Button;
    HubGlobals::ActivityType Activity = HubGlobals::ActivityType::Videos;
    std::string EbookTitle;
    int Level = 0;
    Color color() const { return _color; }
    /// Videos magenta, stories cyan, songs yellow; a game keeps the colour it had.
    static Color ColorOf(HubGlobals::ActivityType type, Color current);

private:
    Color _color{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace Hub

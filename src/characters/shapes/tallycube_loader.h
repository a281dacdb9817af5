#pragma once

#include <string>
#include <vector>

#include "characters/shapes/zivavevuvi_map.h"
#include "engine/content/handle.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

/// Fetches every shape map of one character, parses them and hands them over with the default first, then the hero.
class TallycubeLoader : public Object {
public:
    /// The shapes in order: default, hero, then the rest as loaded.
    Event<const std::vector<ZivavevuviMap>&> Event_Complete;
    /// For listeners; a failed load ends without any event.
    Event<int, int> Event_Failed;

    /// Starts loading all shapes of the character; `loadSingleShape` changes nothing. A damaged map or a missing
    /// character logs and raises nothing.
    BatchHandle<TextAsset> Load(int tallycubeId, bool loadSingleShape = false);

    /// Where the shapes of a character are kept: "characters/shapes/TC_Map_007" for 7.
    static std::string ShapeFolder(int tallycubeId);
    /// The first default map, then the first hero among the rest (a second map flagged both counts as a hero), then
    /// the others in their order.
    static std::vector<ZivavevuviMap> Order(std::vector<ZivavevuviMap> maps);
    /// Parses texts in order; nothing when any is damaged.
    static std::optional<std::vector<ZivavevuviMap>> ParseAll(const std::vector<std::string_view>& texts,
                                                              int tallycubeId);

private:
    void OnLoaded(const std::vector<Shared<TextAsset>>& texts);

    BatchHandle<TextAsset> m_handle;
    int m_tallycubeId = 0;
};

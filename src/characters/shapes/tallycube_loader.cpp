/*
 * Loads the shape texts of one character, parses them and announces the maps in a fixed order.
 * Load starts the batch and OnLoaded receives it, passes the texts through ParseAll and Order, and
 * raises Event_Complete only if every text parsed.
 */
#include "characters/shapes/tallycube_loader.h"

#include "engine/content/content.h"
#include "engine/scene/log.h"

std::string TallycubeLoader::ShapeFolder(int tallycubeId) {
    return fmt::format("characters/shapes/TC_Map_{:03}", tallycubeId);
}

BatchHandle<TextAsset> TallycubeLoader::Load(int tallycubeId, [[maybe_unused]] bool loadSingleShape) {
    m_tallycubeId = tallycubeId;
    // Lets go of an earlier batch before a new one takes its place, so one loader serves one
    // character at a time.
    m_handle.Release();
    m_handle = Content::LoadAll<TextAsset>(ShapeFolder(tallycubeId));
    m_handle.Then(this, &TallycubeLoader::OnLoaded);
    return m_handle;
}

void TallycubeLoader::OnLoaded(const std::vector<Shared<TextAsset>>& texts) {
    if (texts.empty()) {
        Log::Error("[TallycubeLoader] No shape maps could be loaded from \"{}\".", ShapeFolder(m_tallycubeId));
        return;
    }
    std::vector<std::string_view> views;
    // A missing text becomes an empty one, which fails to parse and so stops the whole character.
    // The views point into the loaded texts, so parsing must finish before the handle is released.
    for (const auto& text : texts) views.push_back(text ? std::string_view(text->text) : std::string_view());
    auto maps = ParseAll(views, m_tallycubeId);
    m_handle.Release();
    if (!maps) return;
    Event_Complete(Order(std::move(*maps)));
}

std::optional<std::vector<ZivavevuviMap>> TallycubeLoader::ParseAll(const std::vector<std::string_view>& texts,
                                                                    int tallycubeId) {
    std::vector<ZivavevuviMap> maps;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto map = ZivavevuviMap::Parse(texts[i], tallycubeId, int(i));
        if (!map) {
            Log::Error("[TallycubeLoader] Shape {} of character {} is damaged; the character is not built.", i,
                       tallycubeId);
            return std::nullopt;
        }
        maps.push_back(std::move(*map));
    }
    return maps;
}

std::vector<ZivavevuviMap> TallycubeLoader::Order(std::vector<ZivavevuviMap> maps) {
    std::vector<ZivavevuviMap> ordered;
    // Moves the first match out and erases it, so no map is listed twice. Plain, hero, default
    // becomes default, hero, plain.
    const auto take = [&](auto flagged) {
        const auto found = std::ranges::find_if(maps, flagged);
        if (found == maps.end()) return;
        ordered.push_back(std::move(*found));
        maps.erase(found);
    };
    take([](const ZivavevuviMap& map) { return map.IsDefault(); });
    take([](const ZivavevuviMap& map) { return map.IsHero(); });
    for (auto& map : maps) ordered.push_back(std::move(map));
    return ordered;
}

#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Hub {

/// One of the game's own songs or videos, under the identifier that the hosting service would give it.
struct MediaLibraryEntry {
    std::string id;
    /// A clip of the pack (kind "video").
    AssetReference clip;

    void Bind(Fields& fields);
};

/// The songs and videos that come with the game, so that every identifier plays without a network when no hosting
/// service is set up.
class MediaLibrary : public DataAsset {
public:
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    /// The clip's address, or empty for an identifier that the game does not hold.
    std::string Find(const std::string& id) const;

    std::vector<MediaLibraryEntry> m_clips;
};

}  // namespace Hub

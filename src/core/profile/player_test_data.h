#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Player {

class PlayerManager;

/// A progress to try the game with, written by hand: which characters are unlocked and which of their stickers.
/// The game never reads one by itself; a developer applies it to a profile.
class PlayerTestData : public DataAsset {
public:
    void Bind(Fields& fields) override;

    /// Every letter key, a to z.
    void FillLetters();
    /// The stickers written in `m_stickerText`, split at commas and trimmed, empty pieces left out.
    void FillStickers();
    /// Unlocks each listed character, and each listed sticker of each of them; the profile saves once for each.
    void ApplyTo(PlayerManager& player) const;

    std::vector<std::string> m_letters;
    std::vector<std::string> m_stickers;
    std::string m_stickerText;
};

}  // namespace Player

/*
 * Fills hand-edited lists of letters and stickers and replays them on a PlayerManager as ordinary
 * unlocks.
 */
#include "core/profile/player_test_data.h"

#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/content/fields.h"

namespace Player {

void PlayerTestData::Bind(Fields& fields) { FIELDS(m_letters, m_stickers, m_stickerText); }

void PlayerTestData::FillLetters() { m_letters = Hub::HubGlobals::ALPHABET(); }

void PlayerTestData::FillStickers() {
    m_stickers.clear();
    // Taking the empty text out of the split list drops the empty pieces.
    for (std::string& sticker : Hub::HubGlobals::ChooseSafeDistractoryLetters("", m_stickerText)) {
        m_stickers.push_back(std::move(sticker));
    }
}

// Needs a loaded profile. Two letters with three stickers each make six unlocks and six saves;
// without letters nothing happens.
void PlayerTestData::ApplyTo(PlayerManager& player) const {
    for (const std::string& letter : m_letters) {
        // UnlockSticker unlocks the character too, so this is needed only without stickers.
        if (m_stickers.empty()) player.UnlockTallycube(letter);
        for (const std::string& sticker : m_stickers) player.UnlockSticker(letter, sticker);
    }
}

}  // namespace Player

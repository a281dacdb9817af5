/*
 * Packs timed mouth shapes into four-byte keys, unpacks them with checks, and looks up the shape
 * for a moment. The lookup is a binary search, so it relies on the time order that Decode
 * enforces.
 */
#include "engine/media/mouth_shapes.h"

#include <stdexcept>

std::string MouthShapes::Encode(const std::vector<Key>& keys) {
    std::string bytes;
    for (const Key& key : keys) {
        // The half rounds to the nearest millisecond and the clamp fits 24 bits: 1.25 s gives
        // 1250, stored as E2 04 00.
        const uint32_t ms = uint32_t(std::clamp(key.time * 1000.0f + 0.5f, 0.0f, 16777215.0f));
        bytes += char(ms & 0xff);
        bytes += char((ms >> 8) & 0xff);
        bytes += char((ms >> 16) & 0xff);
        bytes += char(key.shape);
    }
    return bytes;
}

std::shared_ptr<MouthShapes> MouthShapes::Decode(const std::string& bytes) {
    if (bytes.size() % 4 != 0) throw std::runtime_error("[MouthShapes] damaged: not whole keys");
    auto shapes = std::make_shared<MouthShapes>();
    for (size_t at = 0; at < bytes.size(); at += 4) {
        const auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
        const uint8_t shape = uint8_t(bytes[at + 3]);
        if (shape > uint8_t(Mouth::Round)) throw std::runtime_error("[MouthShapes] damaged: unknown shape");
        const float time = float(byte(0) | byte(1) << 8 | byte(2) << 16) / 1000.0f;
        if (!shapes->m_keys.empty() && time < shapes->m_keys.back().time) {
            throw std::runtime_error("[MouthShapes] damaged: keys out of order");
        }
        shapes->m_keys.push_back({time, Mouth(shape)});
    }
    return shapes;
}

Mouth MouthShapes::At(float seconds) const {
    // Finds the first key later than `seconds`; the one before it holds, so among equal times the
    // last key wins.
    const auto after =
        std::upper_bound(m_keys.begin(), m_keys.end(), seconds, [](float t, const Key& key) { return t < key.time; });
    return after == m_keys.begin() ? Mouth::Rest : std::prev(after)->shape;
}

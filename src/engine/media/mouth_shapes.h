#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

/// The mouth's shape, from shut to wide.
enum class Mouth : uint8_t { Rest, Narrow, Open, Wide, Round };

/// How a mouth moves over a voice line: a shape from each moment until the next.
class MouthShapes : public Asset {
public:
    struct Key {
        float time = 0;  // seconds from the start of the line
        Mouth shape = Mouth::Rest;
    };

    /// Four bytes a key: a little-endian time in milliseconds (24 bits), then the shape.
    static std::string Encode(const std::vector<Key>& keys);
    /// Throws `std::runtime_error` when the bytes are damaged.
    static std::shared_ptr<MouthShapes> Decode(const std::string& bytes);

    const std::vector<Key>& keys() const { return m_keys; }
    /// The shape at a moment; `Rest` before the first key and after the line.
    Mouth At(float seconds) const;

private:
    std::vector<Key> m_keys;
};

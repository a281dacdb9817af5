#pragma once

#include <webp/decode.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/content/pack.h"

/// A picture that the bake packed as a sprite, decoded: straight RGBA, rows from the top. Empty when it is not there.
struct BakedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[size_t(y * width + x) * 4]; }

    /// Rows from the top of the first band of a digit's dark rim to its foot: the height of the numeral that stands
    /// over a friend.
    int NumeralRows() const {
        int first = -1, last = -1;
        for (int y = 0; y < height; ++y) {
            int ink = 0;
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = At(x, y);
                ink += p[3] > 200 && std::abs(p[0] - 0x2b) < 28 && std::abs(p[1] - 0x23) < 28 &&
                       std::abs(p[2] - 0x50) < 28;
            }
            if (ink < 2) {
                if (first >= 0 && y > last + 2) break;
                continue;
            }
            if (first < 0) first = y;
            last = y;
        }
        return first < 0 ? 0 : last - first + 1;
    }

    static BakedPicture Read(const Pack& pack, const std::string& address) {
        const auto* entry = pack.Find(address);
        if (!entry) return {};
        const std::string bytes = pack.Read(*entry);
        const size_t start = bytes.find('\n') + 1;
        BakedPicture out;
        uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data() + start), bytes.size() - start,
                                       &out.width, &out.height);
        if (!rgba) return {};
        out.rgba.assign(rgba, rgba + size_t(out.width * out.height) * 4);
        WebPFree(rgba);
        return out;
    }
};

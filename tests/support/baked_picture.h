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

    /// Rows of the numeral (as `NumeralRows` finds it) through which its light fill runs, inside its dark rim: how
    /// tall the strokes a child reads are, the rim left out.
    int NumeralFillRows() const {
        const auto ink = [](const uint8_t* p) {
            return p[3] > 200 && std::abs(p[0] - 0x2b) < 28 && std::abs(p[1] - 0x23) < 28 && std::abs(p[2] - 0x50) < 28;
        };
        const auto light = [](const uint8_t* p) { return p[3] > 200 && p[0] > 215 && p[1] > 215 && p[2] > 215; };
        int first = -1, last = -1, rows = 0;
        for (int y = 0; y < height; ++y) {
            int left = -1, right = -1;
            for (int x = 0; x < width; ++x) {
                if (!ink(At(x, y))) continue;
                if (left < 0) left = x;
                right = x;
            }
            if (right - left < 2) {
                if (first >= 0 && y > last + 2) break;
                continue;
            }
            if (first < 0) first = y;
            last = y;
            int filled = 0;
            for (int x = left + 1; x < right; ++x) filled += light(At(x, y));
            rows += filled >= 2;
        }
        return rows;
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

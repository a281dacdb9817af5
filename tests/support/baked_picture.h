#pragma once

#include <webp/decode.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/pack.h"

/// A picture that the bake packed as a sprite, decoded: straight RGBA, rows from the top. Empty when it is not there.
struct BakedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[size_t(y * width + x) * 4]; }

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

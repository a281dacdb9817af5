#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/scene/random.h"

/// Shuffling, picking and removing at random, for any list with indices.
namespace ListExtensions {

/// Every order equally likely. It draws from a generator of its own, seeded afresh each call, so it leaves the shared
/// sequence alone.
template <class List>
void Shuffle(List& list) {
    std::mt19937 generator(Random::FreshSeed());
    auto k = std::size(list);
    while (k > 1) {
        // Multiply-shift keeps the draw the same on every standard library.
        const auto j = size_t((uint64_t(generator()) * uint64_t(k)) >> 32);
        --k;
        using std::swap;
        swap(list[j], list[k]);
    }
}

/// Throws `std::out_of_range` on an empty list: callers check first.
template <class List>
auto& RandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[size_t(Random::Range(0, int(std::size(list))))];
}

/// Throws `std::out_of_range` on an empty list: callers check first.
template <class List>
auto RemoveRandom(List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto at = std::begin(list) + Random::Range(0, int(std::size(list)));
    auto item = std::move(*at);
    list.erase(at);
    return item;
}

}  // namespace ListExtensions

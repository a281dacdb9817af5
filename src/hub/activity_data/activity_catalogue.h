#pragma once

#include <string>
#include <vector>

/// Finds every activity record in the mounted pack without loading them, for the tools that list or launch them by
/// label and for the bake's check that labels are unique.
namespace ActivityCatalogue {

struct Entry {
    std::string address, type, label;
};

/// In address order; empty when nothing is mounted.
const std::vector<Entry>& All();
/// The address of the record with that label, or empty.
std::string AddressOf(const std::string& label);

}  // namespace ActivityCatalogue

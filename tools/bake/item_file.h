#pragma once

#include <string>
#include <vector>

#include "engine/content/pack.h"

/// Pack items as one string, for the bake's cache and for results handed back by a job's own process. Decoding throws
/// `std::runtime_error` when the bytes are damaged.
std::string EncodeItems(const std::vector<Pack::Item>& items);
std::vector<Pack::Item> DecodeItems(std::string_view bytes);

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"

/// One language's texts by key.
class TextTable : public Asset {
public:
    /// From a map of key to text, as the bake encodes it. Throws `std::runtime_error` when the bytes are damaged.
    static std::shared_ptr<TextTable> Decode(const std::string& bytes);

    /// Null when there is no such key.
    const std::string* Find(const std::string& key) const;

private:
    std::map<std::string, std::string> m_texts;
};

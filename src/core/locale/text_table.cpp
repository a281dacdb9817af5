/*
 * Decodes a whole table in one pass and then answers lookups with pointers into its map, so a
 * result is valid only while the table lives.
 */
#include "core/locale/text_table.h"

#include <stdexcept>

#include "engine/content/data.h"

std::shared_ptr<TextTable> TextTable::Decode(const std::string& bytes) {
    const Data data = Data::Decode(bytes);
    if (!data.isMap()) throw std::runtime_error("[TextTable] expected a map of key to text");
    auto table = std::make_shared<TextTable>();
    // Should a key occur twice, the later text wins.
    for (const Data& entry : data.items) table->m_texts[entry.key] = entry.text;
    return table;
}

const std::string* TextTable::Find(const std::string& key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? nullptr : &found->second;
}

/*
 * Turns pack items into one string and back through the Data tree: an entry for each item holds
 * its address, kind and bytes, then its needs. Both functions rely on that order, so they have to
 * change together.
 */
#include "bake/item_file.h"

#include <stdexcept>

#include "engine/content/data.h"

// Items ride inside the data tree's own compact form: a list of maps whose entries carry the texts.
std::string EncodeItems(const std::vector<Pack::Item>& items) {
    Data all;
    all.kind = Data::Kind::List;
    for (const auto& item : items) {
        Data entry;
        entry.kind = Data::Kind::List;
        entry.items = {Data::Scalar(item.address), Data::Scalar(item.kind), Data::Scalar(item.bytes)};
        for (const auto& need : item.needs) entry.items.push_back(Data::Scalar(need));
        all.items.push_back(std::move(entry));
    }
    return all.Encode();
}

std::vector<Pack::Item> DecodeItems(std::string_view bytes) {
    const Data all = Data::Decode(bytes);
    std::vector<Pack::Item> items;
    for (const Data& entry : all.items) {
        // Exactly three texts is an item without needs; the check also guards the three fixed
        // indices below.
        if (entry.items.size() < 3) throw std::runtime_error("a cached item is torn");
        Pack::Item item{entry.items[0].text, entry.items[1].text, entry.items[2].text, {}};
        for (size_t i = 3; i < entry.items.size(); ++i) item.needs.push_back(entry.items[i].text);
        items.push_back(std::move(item));
    }
    return items;
}

/*
 * Scans the mounted pack's records for those whose type starts with "ActivityConfig" and keeps
 * their address, type and label in function statics, which the label lookup then searches.
 */
#include "hub/activity_data/activity_catalogue.h"

#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"
#include "engine/scene/log.h"

namespace ActivityCatalogue {

const std::vector<Entry>& All() {
    // The pack does not change while it is mounted, so one scan a pack is enough.
    static const Pack* scanned = nullptr;
    static std::vector<Entry> entries;
    if (!Content::Mounted()) {
        entries.clear();
        scanned = nullptr;
        return entries;
    }
    const Pack& pack = Content::pack();
    if (scanned == &pack) return entries;
    // Set before the scan, so a record that fails to decode is logged and skipped, not tried again
    // at the next call.
    scanned = &pack;
    entries.clear();
    for (const auto& [address, entry] : pack.entries()) {
        if (entry.kind != "record") continue;
        try {
            const Data data = Data::Decode(pack.Read(entry));
            const std::string& type = data["type"].text;
            if (!type.starts_with("ActivityConfig")) continue;
            entries.push_back({address, type, data["m_label"].text});
        } catch (const std::exception& error) {
            Log::Error("[ActivityCatalogue] '{}' does not read: {}", address, error.what());
        }
    }
    return entries;
}

std::string AddressOf(const std::string& label) {
    for (const Entry& entry : All()) {
        // When two records share a label, the first in the list wins.
        if (entry.label == label) return entry.address;
    }
    return {};
}

}  // namespace ActivityCatalogue

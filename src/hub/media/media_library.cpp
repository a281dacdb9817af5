/*
 * Looks up bundled clips by identifier in a plain list; Validate reports the entries that would
 * make Find fail or hide one another.
 */
#include "hub/media/media_library.h"

#include <set>

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Hub {

void MediaLibraryEntry::Bind(Fields& fields) { FIELDS(id, clip); }

void MediaLibrary::Bind(Fields& fields) { FIELDS(m_clips); }

void MediaLibrary::Validate(std::vector<std::string>& problems) const {
    std::set<std::string> seen;
    for (const auto& entry : m_clips) {
        if (entry.id.empty()) problems.push_back("an entry has no identifier");
        // Reported once for each repeat, so an identifier listed three times gives two messages.
        if (!seen.insert(entry.id).second) problems.push_back(fmt::format("the identifier {} is listed twice", entry.id));
        if (!entry.clip || !Content::Exists(entry.clip.address)) {
            problems.push_back(fmt::format("there is no clip '{}' for {}", entry.clip.address, entry.id));
        }
    }
}

// Goes through the list in order, so the first of two equal identifiers wins.
std::string MediaLibrary::Find(const std::string& id) const {
    for (const auto& entry : m_clips) {
        if (entry.id == id) return entry.clip.address;
    }
    return {};
}

}  // namespace Hub

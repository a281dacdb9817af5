/*
 * Gives the best-fit texts below it a common size by lowering their maximum. Refresh gathers new
 * texts, skips the work if words and rectangles match the last pass, measures each non-empty text
 * at its own maximum, and applies the smallest result.
 */
#include "engine/ui/text_size_group.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

void TextSizeGroup::Bind(Fields&) {}

void TextSizeGroup::Refresh() {
    // Texts are taken in as they appear; each keeps the largest size it was given.
    for (const auto& text : gameObject().GetAllInChildren<Text>()) {
        if (!text->style.bestFit) continue;
        const bool known = std::ranges::any_of(m_members, [&](const Member& each) { return each.text == text; });
        if (!known) m_members.push_back({text, text->style.maxSize});
    }
    std::erase_if(m_members, [](const Member& each) { return !each.text; });
    // Sized again only when a word or a rectangle has changed.
    std::string what;
    for (const Member& each : m_members) {
        const Rect box = each.text->localRect();
        what += fmt::format("{}|{}x{}|", each.text->text, box.size().x, box.size().y);
    }
    if (what == m_sized) return;
    m_sized = what;
    float shared = 0;
    bool first = true;
    for (const Member& each : m_members) {
        if (each.text->text.empty()) continue;
        // The last pass left a lowered maximum here; without restoring it, sizes could shrink but
        // not grow back.
        each.text->style.maxSize = each.maxSize;
        const float size = each.text->shownSize();
        shared = first ? size : std::min(shared, size);
        first = false;
    }
    // With no words at all, shared is still 0 and must not be applied.
    if (first) return;
    // Empty texts were not measured, so their own maximum may be below the shared size and still
    // holds.
    for (const Member& each : m_members) each.text->style.maxSize = std::min(each.maxSize, shared);
}

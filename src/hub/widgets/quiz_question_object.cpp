/*
 * Finds a countable thing's picture and word by number, scanning its records in order, and reports
 * mistakes in the content.
 */
#include "hub/widgets/quiz_question_object.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/render/texture.h"

void QuizQuestionSprite::Bind(Fields& fields) { FIELDS(sprite, count); }

void QuizQuestionObject::Bind(Fields& fields) { FIELDS(id, voSingularAssetReference, voPluralAssetReference, sprites); }

// Adds each problem to the list instead of stopping at the first, so a missing id, a missing
// sprite and a negative count can all be reported in one run.
void QuizQuestionObject::Validate(std::vector<std::string>& problems) const {
    if (id.empty()) problems.push_back("the picture object has no id");
    for (const auto& each : sprites) {
        if (!each.sprite) problems.push_back(fmt::format("the picture of {} has no sprite", each.count));
        if (each.count < 0) problems.push_back(fmt::format("a picture shows {} things", each.count));
    }
}

Shared<Sprite> QuizQuestionObject::GetSprite(int value) const {
    for (const auto& each : sprites) {
        if (each.count == value) return each.sprite;
    }
    return nullptr;
}

// Zero takes the plural too, as in "0 apples".
const AssetReference& QuizQuestionObject::GetVO(int value) const {
    return value == 1 ? voSingularAssetReference : voPluralAssetReference;
}

bool QuizQuestionObject::HasCount(int value) const {
    for (const auto& each : sprites) {
        if (each.count == value) return true;
    }
    return false;
}

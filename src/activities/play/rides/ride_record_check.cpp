/*
 * Goes through a ride record's questions and appends one readable message per problem to the
 * caller's list. Nothing is returned or thrown: a list that has not grown means the record passed.
 */
#include "activities/play/rides/ride_record_check.h"

#include <fmt/format.h>

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_star_bar.h"
#include "engine/content/content.h"

namespace RideRecordCheck {

void CheckRecord(const ActivityData::ActivityConfigSideScroller& record, std::vector<std::string>& problems) {
    if (record.questions().empty()) problems.push_back("a ride needs at least one question");
    for (const auto& question : record.questions()) {
        const int number = question.tallycube();
        const auto formation = question.formation();
        const std::string where = fmt::format("question {}", question.id());
        if (number < 1 || number > 100) {
            problems.push_back(fmt::format("{}: the rider must be a character from 1 to 100, not {}", where, number));
            // Without a valid number the picture address would mean nothing, so the question's
            // other checks are skipped too. A question with rider 0 that also collects 0 reports
            // the rider alone.
            continue;
        }
        // Uses the ride's own naming rule, so the check looks where the game will look: rider 7 in
        // dice is activities/rides/formations/dice_007.
        const std::string picture = SideScrollingActivity::FormationPictureAddress(formation, number);
        if (!Content::Exists(picture)) {
            problems.push_back(fmt::format("{}: there is no picture of {} as {} ({})", where, number,
                                           SideScrollingActivity::FormationName(formation), picture));
        }
        if (question.collect() < 1 || question.collect() > SideScrollingUIStarBar::kMostStars) {
            problems.push_back(fmt::format("{}: collects {} pictures, but the star bar has 1 to {} stars", where,
                                           question.collect(), SideScrollingUIStarBar::kMostStars));
        }
        if (question.spawnDistance() <= 0) {
            problems.push_back(fmt::format("{}: m_spawnDistance must be above 0", where));
        }
        // Both ends are allowed: 0 and 100 pass, -1 and 101 are reported.
        if (question.distractorFrequency() < 0 || question.distractorFrequency() > 100) {
            problems.push_back(fmt::format("{}: m_distractorFrequency is a percentage, not {}", where,
                                           question.distractorFrequency()));
        }
    }
}

}  // namespace RideRecordCheck

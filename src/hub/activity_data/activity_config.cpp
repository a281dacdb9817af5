/*
 * Binds authored activity records to their fields, checks them and derives the numbers and
 * question orders that games ask for. Each record class extends the base binding, and those with
 * rules of their own run the base validation first, then add to the same list of problems. Checks
 * that belong to one game come in through static hooks. The viewed flag lives in the save store
 * under the record's label, which is why validation is strict about labels.
 */
#include "hub/activity_data/activity_config.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

#include "core/extensions/list_extensions.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/platform/store.h"
#include "hub/activity_data/activity_catalogue.h"

namespace ActivityData {

// Defined by exclusion: a type added to the enum counts as a game, and so needs a scene, unless it
// is named here.
bool IsGame(ActivityType type) { return type != ActivityType::Song && type != ActivityType::Video; }

int HighestNumber(int level) {
    switch (level) {
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 20;
        case 4:
            return 50;
        // Level 5 lands here, and so does a level out of range: 0 or 9 also gives 100.
        default:
            return 100;
    }
}

void ActivityConfigBase::Bind(Fields& fields) { FIELDS(m_id, m_level, m_label, m_sceneName, m_thumbnail); }

bool ActivityConfigBase::IsReservedKey(const std::string& label) {
    return label == "profile_count" || label == "player_profiles" || label == "Version" ||
           label.starts_with("profile_data_");
}

// Problems are collected rather than stopping at the first, so one pass reports everything wrong
// with the record.
void ActivityConfigBase::Validate(std::vector<std::string>& problems) const {
    if (m_label.empty()) {
        problems.push_back("the record has no label");
    } else if (IsReservedKey(m_label)) {
        problems.push_back(fmt::format("the label '{}' is a key that the save store keeps for itself", m_label));
    } else {
        std::vector<std::string> holders;
        for (const auto& entry : ActivityCatalogue::All()) {
            if (entry.label == m_label) holders.push_back(entry.address);
        }
        // The catalogue scan takes in this record too, so one holder is normal and only a second
        // is a clash. Records sharing a label would also share one viewed flag.
        if (holders.size() > 1) {
            problems.push_back(fmt::format("the label '{}' is used by {}", m_label, fmt::join(holders, ", ")));
        }
    }
    if (m_level < 1 || m_level > 5) problems.push_back(fmt::format("the level {} is not from 1 to 5", m_level));
    if (IsGame(m_type)) {
        if (m_sceneName.empty()) {
            problems.push_back("a game record needs a scene");
        } else if (!Scenes::Exists(m_sceneName)) {
            problems.push_back(fmt::format("there is no scene '{}'", m_sceneName));
        }
    }
    if (!m_thumbnail) problems.push_back("the record has no thumbnail");
}

bool ActivityConfigBase::Viewed() const {
    const auto stored = SaveStore::Load(m_label);
    return stored && (*stored == "true" || *stored == "1");
}

void ActivityConfigBase::SetViewed(bool) {
    // The label is the storage key, so a record without one has nowhere to keep the flag.
    if (m_label.empty()) return;
    SaveStore::Save(m_label, "true");
}

void ActivityCountingQuestion::Bind(Fields& fields) {
    FIELDS(m_id, m_count, m_totalDotlings, m_totalGroups, m_groupsOf, m_targetType, m_quizAnswers);
}

void ActivityQuizQuestion::Bind(Fields& fields) {
    FIELDS(m_id, m_visualType, m_questionVOAssetReference, m_equation, m_question, m_answer, m_options,
           m_equationZivavevuvi, m_imageKey);
}

void ActivitySideScrollingQuestion::Bind(Fields& fields) {
    FIELDS(m_id, m_collect, m_maxDistractor, m_tallycube, m_spawnDistance, m_distractorFrequency, m_formation,
           m_distractors);
}

void ActivityFruitSaladRound::Bind(Fields& fields) { FIELDS(inputs, outputs, options); }

template <class Question>
std::vector<Question>& QuestionList<Question>::questionsOrdered() {
    std::ranges::sort(m_questions, {}, &Question::m_id);
    return m_questions;
}

template <class Question>
std::vector<Question>& QuestionList<Question>::questionsRandomised() {
    ListExtensions::Shuffle(m_questions);
    return m_questions;
}

template <class Question>
Question& QuestionList<Question>::GetQuestion(int id) {
    for (Question& question : m_questions) {
        if (question.m_id == id) return question;
    }
    // Appending can move the whole list in memory, so a reference from an earlier call may no
    // longer be valid after this one.
    return m_questions.emplace_back(id);
}

// The member bodies are in this source file, so other files can link only to the instantiations
// named here; a new question type needs its own line.
template class QuestionList<ActivityCountingQuestion>;
template class QuestionList<ActivityQuizQuestion>;
template class QuestionList<ActivitySideScrollingQuestion>;

void ActivityConfigCounting::Bind(Fields& fields) {
    // Without the base call the id, level, label, scene and thumbnail would not be bound.
    ActivityConfigBase::Bind(fields);
    FIELDS(m_theme, m_totalRounds, m_questions);
}

void ActivityConfigCounting::Validate(std::vector<std::string>& problems) const {
    ActivityConfigBase::Validate(problems);
    // The hook is empty until the game registers, and calling an empty std::function throws, so
    // without it only the base checks run.
    if (s_checkQuestions) s_checkQuestions(*this, problems);
}

std::vector<int> ActivityConfigCounting::FeaturedNumbers() const {
    std::vector<int> numbers;
    for (const auto& question : m_questions) numbers.push_back(question.m_count);
    return numbers;
}

void ActivityConfigMeetTheTC::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(m_tallycubeID, m_tallycube, m_initialTallycubeID, m_configs);
}

void ActivityConfigMeetTheTC::Validate(std::vector<std::string>& problems) const {
    ActivityConfigBase::Validate(problems);
    if (s_checkNumerals) s_checkNumerals(*this, problems);
    // A negative initial number means met directly, which only 1 may be; there are no parts to
    // look up, so the check ends here.
    if (m_initialTallycubeID < 0) {
        if (m_tallycubeID != 1) problems.push_back(fmt::format("only 1 is met directly, not {}", m_tallycubeID));
        return;
    }
    // Met earlier: on an earlier land, or on the same land with a smaller id. The meetings are read once a pack.
    struct Meeting {
        int level, id, number;
    };
    static const Pack* readFrom = nullptr;
    static std::vector<Meeting> meetings;
    if (readFrom != &Content::pack()) {
        readFrom = &Content::pack();
        meetings.clear();
        for (const auto& entry : ActivityCatalogue::All()) {
            if (entry.type != "ActivityConfigMeetTheTC") continue;
            // A record that does not load adds no meeting, so numbers built from it are reported
            // as not met.
            if (const auto other = Content::LoadNow<ActivityConfigMeetTheTC>(entry.address)) {
                meetings.push_back({other->level(), other->id(), other->tallycubeID()});
            }
        }
    }
    // Must come before the split below: 4 built from 4 would leave a second part of 0, and 4 from
    // 6 one of -2.
    if (m_initialTallycubeID >= m_tallycubeID) {
        problems.push_back(fmt::format("{} cannot be built from {} and more", m_tallycubeID, m_initialTallycubeID));
        return;
    }
    // The two parts add up to the new number: 7 built from 5 needs both 5 and 2 met earlier.
    for (const int part : {m_initialTallycubeID, m_tallycubeID - m_initialTallycubeID}) {
        const bool met = std::ranges::any_of(meetings, [&](const Meeting& other) {
            // For a record on level 2 with id 3, this accepts any meeting on level 1 and those on
            // level 2 with an id below 3. The strict comparison keeps a record from counting as
            // its own earlier meeting.
            return other.number == part && (other.level < level() || (other.level == level() && other.id < id()));
        });
        if (!met) {
            problems.push_back(
                fmt::format("{} is built from {}, which the child has not met before it", m_tallycubeID, part));
        }
    }
}

void ActivityConfigQuiz::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(m_totalRounds, m_questions);
}

void ActivityConfigQuiz::Validate(std::vector<std::string>& problems) const {
    ActivityConfigBase::Validate(problems);
    if (s_checkQuestions) s_checkQuestions(*this, problems);
}

std::vector<int> ActivityConfigQuiz::FeaturedNumbers() const {
    std::vector<int> numbers;
    for (const auto& question : m_questions) numbers.push_back(question.m_answer);
    return numbers;
}

void ActivityConfigSideScroller::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(m_theme, m_totalRounds, m_maxDistractor, m_questions);
}

void ActivityConfigSideScroller::Validate(std::vector<std::string>& problems) const {
    ActivityConfigBase::Validate(problems);
    if (s_checkQuestions) s_checkQuestions(*this, problems);
}

std::vector<int> ActivityConfigSideScroller::GetDistractors(int total, bool includeZivavevuvi) const {
    std::vector<int> candidates;
    // The bound itself is left out. With a bound of 6 and targets 2 and 4, the candidates are 1, 3
    // and 5.
    for (int number = 1; number < m_maxDistractor; ++number) {
        const bool asked =
            std::ranges::any_of(m_questions, [number](const auto& q) { return q.m_tallycube == number; });
        if (!asked) candidates.push_back(number);
    }
    ListExtensions::Shuffle(candidates);
    // Cutting after the shuffle makes the choice random. The clamp turns a negative total into
    // none, and stops a total above the supply from padding the list with zeros.
    candidates.resize(size_t(std::clamp(total, 0, int(candidates.size()))));
    if (includeZivavevuvi) {
        // Added after the cut, so targets do not count towards the total: asking for 2 in the
        // example above returns 4 numbers. A target shared by two questions appears twice.
        for (const auto& question : m_questions) candidates.push_back(question.m_tallycube);
    }
    return candidates;
}

std::vector<int> ActivityConfigSideScroller::FeaturedNumbers() const {
    std::vector<int> numbers;
    // One number a question, in the list's present order and with repeats kept, so an earlier sort
    // or shuffle shows here.
    for (const auto& question : m_questions) numbers.push_back(question.m_tallycube);
    return numbers;
}

void ActivityConfigFruitSalad::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(m_totalRounds, m_inputZivavevuvi, m_outputZivavevuvi, m_optionZivavevuvi, m_rounds, m_debugJSON);
}

// Songs and videos use the base validation alone, which asks them for a label, level and thumbnail
// but no scene.
void ActivityConfigSong::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(_video_EN, _video_ES, _video_PT);
}

void ActivityConfigVideo::Bind(Fields& fields) {
    ActivityConfigBase::Bind(fields);
    FIELDS(_video_EN_Full, _video_EN, _video_ES, _video_PT, m_title, m_season, m_isSpecial);
}

}  // namespace ActivityData

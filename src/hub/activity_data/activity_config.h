#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace ActivityData {

/// The kind of an activity record; it also decides the record's class.
enum class ActivityType { Counting, MeetTheTC, Quiz, SideScroller, FruitSalad, Song, Video };

/// Kinds that open a scene of their own through the launcher; songs and videos play in place.
bool IsGame(ActivityType type);

/// The highest character a child has met by the end of a pathway level (1 to 5): the most a game of that level asks.
int HighestNumber(int level);

/// One playable entry of the hub (a game, a song or a video), as its authors wrote it. The game never changes it,
/// except for the viewed flag that the save store keeps under its label.
class ActivityConfigBase : public DataAsset {
public:
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    ActivityType type() const { return m_type; }
    int id() const { return m_id; }
    int level() const { return m_level; }
    const std::string& label() const { return m_label; }
    const std::string& scene() const { return m_sceneName; }
    const AssetReference& thumbnail() const { return m_thumbnail; }
    /// The record's display name: the last piece of its address.
    std::string displayName() const { return name(); }

    /// Whether it has ever been launched or played; a missing key reads as not.
    bool Viewed() const;
    /// Always stores true, whatever is given: the flag is never cleared.
    void SetViewed(bool value);

    /// The numbers the activity is about, for the analytics of a game.
    virtual std::vector<int> FeaturedNumbers() const { return {}; }

    /// Labels that the save store already uses for keys of its own.
    static bool IsReservedKey(const std::string& label);

protected:
    explicit ActivityConfigBase(ActivityType type) : m_type(type) {}

    ActivityType m_type;
    int m_id = 0;
    int m_level = 1;
    std::string m_label;
    std::string m_sceneName;
    AssetReference m_thumbnail;
};

enum class ActivityCountingTheme { Bed, Bus, Boat, Car, Train };

struct ActivityCountingQuestion {
    int m_id = 0;
    int m_count = 0;
    int m_totalDotlings = 0;
    int m_totalGroups = 0;
    int m_groupsOf = 1;
    std::string m_targetType;
    std::vector<int> m_quizAnswers;

    ActivityCountingQuestion() = default;
    explicit ActivityCountingQuestion(int id) : m_id(id) {}
    void Bind(Fields& fields);

    int id() const { return m_id; }
    /// The number to count, which is also the answer and the character shown.
    int count() const { return m_count; }
    int totalDotlings() const { return m_totalDotlings; }
    /// 1 plays the counting one by one; more drags groups of that size.
    int groupsOf() const { return m_groupsOf; }
    const std::string& targetType() const { return m_targetType; }
    const std::vector<int>& quizAnswers() const { return m_quizAnswers; }
};

enum class ActivityQuizQuestionVisualType { Pipling, Tallycube, Image };

struct ActivityQuizQuestion {
    int m_id = 0;
    ActivityQuizQuestionVisualType m_visualType = ActivityQuizQuestionVisualType::Pipling;
    AssetReference m_questionVOAssetReference;
    std::string m_equation;
    std::string m_question;
    int m_answer = 0;
    std::vector<int> m_options;
    std::vector<int> m_equationZivavevuvi;
    std::string m_imageKey;

    ActivityQuizQuestion() = default;
    explicit ActivityQuizQuestion(int id) : m_id(id) {}
    void Bind(Fields& fields);

    int id() const { return m_id; }
    ActivityQuizQuestionVisualType visualType() const { return m_visualType; }
    const AssetReference& questionVOAssetReference() const { return m_questionVOAssetReference; }
    const std::string& equation() const { return m_equation; }
    const std::string& question() const { return m_question; }
    int answer() const { return m_answer; }
    const std::vector<int>& options() const { return m_options; }
    /// The characters shown along the equation, by number.
    const std::vector<int>& equationZivavevuvi() const { return m_equationZivavevuvi; }
    const std::string& imageKey() const { return m_imageKey; }
};

enum class ActivitySideScrollingTheme { Racing, Sailing, Space, Park };
enum class ActivityNumberFormationType { Dice, Domino, Fingers, Dotlings, Buttons, Ladybirds, Tenframes };

struct ActivitySideScrollingQuestion {
    int m_id = 0;
    int m_collect = 0;
    int m_maxDistractor = 0;
    int m_tallycube = 0;
    float m_spawnDistance = 0;
    int m_distractorFrequency = 0;
    ActivityNumberFormationType m_formation = ActivityNumberFormationType::Dice;
    std::vector<int> m_distractors;

    ActivitySideScrollingQuestion() = default;
    explicit ActivitySideScrollingQuestion(int id) : m_id(id) {}
    void Bind(Fields& fields);

    int id() const { return m_id; }
    int collect() const { return m_collect; }
    int maxDistractor() const { return m_maxDistractor; }
    int tallycube() const { return m_tallycube; }
    float spawnDistance() const { return m_spawnDistance; }
    int distractorFrequency() const { return m_distractorFrequency; }
    ActivityNumberFormationType formation() const { return m_formation; }
};

/// The ordering operations that the counting, quiz and ride records share. They reorder the loaded list in place,
/// so every later reader of the same record sees the order they leave.
template <class Question>
class QuestionList {
public:
    std::vector<Question>& questions() { return m_questions; }
    const std::vector<Question>& questions() const { return m_questions; }
    std::vector<Question>& questionsOrdered();
    std::vector<Question>& questionsRandomised();

protected:
    /// The question with that id, made and appended when there is none (an authoring aid).
    Question& GetQuestion(int id);

    std::vector<Question> m_questions;
};

class ActivityConfigCounting : public ActivityConfigBase, public QuestionList<ActivityCountingQuestion> {
public:
    using QuestionCheck = std::function<void(const ActivityConfigCounting&, std::vector<std::string>&)>;

    ActivityConfigCounting() : ActivityConfigBase(ActivityType::Counting) {}
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
    /// The counting game's own check that every question can be played; set where counting registers.
    static inline QuestionCheck s_checkQuestions;
    ActivityCountingTheme Theme() const { return m_theme; }
    std::vector<int> FeaturedNumbers() const override;

private:
    ActivityCountingTheme m_theme = ActivityCountingTheme::Bed;
    int m_totalRounds = 0;
};

class ActivityConfigMeetTheTC : public ActivityConfigBase {
public:
    using RecordCheck = std::function<void(const ActivityConfigMeetTheTC&, std::vector<std::string>&)>;

    ActivityConfigMeetTheTC() : ActivityConfigBase(ActivityType::MeetTheTC) {}
    void Bind(Fields& fields) override;
    /// Both characters it is built from are met earlier on the pathway, and character 1 alone is met directly.
    void Validate(std::vector<std::string>& problems) const override;
    /// The tracing's own check that the numerals spell the number; set where tracing registers.
    static inline RecordCheck s_checkNumerals;
    int tallycubeID() const { return m_tallycubeID; }
    /// The character that the new one is built from; -1 when it is met directly.
    int initialTallycubeID() const { return m_initialTallycubeID; }
    const AssetReference& tallycube() const { return m_tallycube; }
    /// The numerals to trace, in writing order. They are loaded when the tracing starts, not with the record, which
    /// the pathway holds for every meeting.
    const std::vector<AssetReference>& configs() const { return m_configs; }
    std::vector<int> FeaturedNumbers() const override { return {m_tallycubeID}; }

private:
    int m_tallycubeID = 0;
    AssetReference m_tallycube;
    int m_initialTallycubeID = 0;
    std::vector<AssetReference> m_configs;
};

class ActivityConfigQuiz : public ActivityConfigBase, public QuestionList<ActivityQuizQuestion> {
public:
    using QuestionCheck = std::function<void(const ActivityConfigQuiz&, std::vector<std::string>&)>;

    ActivityConfigQuiz() : ActivityConfigBase(ActivityType::Quiz) {}
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
    std::vector<int> FeaturedNumbers() const override;

    /// The quiz's own check of its questions, which knows how their equations read; set where the quiz registers.
    static inline QuestionCheck s_checkQuestions;

private:
    int m_totalRounds = 0;
};

class ActivityConfigSideScroller : public ActivityConfigBase, public QuestionList<ActivitySideScrollingQuestion> {
public:
    using QuestionCheck = std::function<void(const ActivityConfigSideScroller&, std::vector<std::string>&)>;

    ActivityConfigSideScroller() : ActivityConfigBase(ActivityType::SideScroller) {}
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
    /// The ride's own check of its questions, which knows its pictures and star bar; set where the ride registers.
    static inline QuestionCheck s_checkQuestions;
    ActivitySideScrollingTheme Theme() const { return m_theme; }
    /// Up to `total` wrong numbers below the record's bound, shuffled; with `includeZivavevuvi` every question's
    /// target follows, in question order.
    std::vector<int> GetDistractors(int total, bool includeZivavevuvi) const;
    std::vector<int> FeaturedNumbers() const override;

private:
    ActivitySideScrollingTheme m_theme = ActivitySideScrollingTheme::Racing;
    int m_totalRounds = 0;
    int m_maxDistractor = 0;
};

struct ActivityFruitSaladRound {
    std::vector<int> inputs, outputs, options;
    void Bind(Fields& fields);
};

class ActivityConfigFruitSalad : public ActivityConfigBase {
public:
    ActivityConfigFruitSalad() : ActivityConfigBase(ActivityType::FruitSalad) {}
    void Bind(Fields& fields) override;
    const std::vector<ActivityFruitSaladRound>& rounds() const { return m_rounds; }

private:
    int m_totalRounds = 0;
    std::vector<std::vector<int>> m_inputZivavevuvi, m_outputZivavevuvi, m_optionZivavevuvi;
    std::vector<ActivityFruitSaladRound> m_rounds;
    std::string m_debugJSON;
};

class ActivityConfigSong : public ActivityConfigBase {
public:
    ActivityConfigSong() : ActivityConfigBase(ActivityType::Song) {}
    void Bind(Fields& fields) override;
    const std::string& Video_EN() const { return _video_EN; }
    const std::string& Video_ES() const { return _video_ES; }
    const std::string& Video_PT() const { return _video_PT; }

private:
    std::string _video_EN, _video_ES, _video_PT;
};

class ActivityConfigVideo : public ActivityConfigBase {
public:
    ActivityConfigVideo() : ActivityConfigBase(ActivityType::Video) {}
    void Bind(Fields& fields) override;
    const std::string& Video_EN_FULL() const { return _video_EN_Full; }
    const std::string& Video_EN() const { return _video_EN; }
    const std::string& Video_ES() const { return _video_ES; }
    const std::string& Video_PT() const { return _video_PT; }
    /// Played to its end on the pathway, it does not count as a finished activity.
    bool IsSpecial() const { return m_isSpecial; }

private:
    std::string _video_EN_Full, _video_EN, _video_ES, _video_PT;
    std::string m_title, m_season;
    bool m_isSpecial = false;
};

}  // namespace ActivityData

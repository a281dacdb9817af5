#pragma once

#include <string>
#include <vector>

#include "engine/content/handle.h"
#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class CountingActivity;
class CountingButtonContinue;
class CountingDraggableObject;
class CountingDraggableTarget;
class CountingLayout;
class GeneralUIQuestionButton;
class IntroBadge;
namespace Hub {
class HelpController;
}

/// The opening lines, which a touch cuts short.
class CountingStateIntro : public State {
public:
    void Bind(Fields& fields) override;

    Ref<CountingActivity> m_activity;
    AssetReference m_voIntroHaveYouMetTheDotlings, m_voIntroCanYouFindOut;
    Ref<IntroBadge> _introBadgeAnimation;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SayCanYouFindOut();
    void Continue();

    bool _complete = false;
};

/// The lines that ask one grouped question, in order; an empty line stands for the number being asked for.
struct CountingVOGroup {
    std::vector<AssetReference> vo;
    void Bind(Fields& fields);
};

/// What both question forms share: the question's groups and targets are made from templates, the child drags
/// groups onto the targets and taps a target to take a group back, and the hint hand and the loudspeaker help.
class CountingStateQuestion : public State {
public:
    enum class TargetType { Bus, Bed };

    void Bind(Fields& fields) override;

    /// The template addresses of a question, as the family and sizes pick them.
    static std::string TargetsKey(const ActivityData::ActivityCountingQuestion& question);
    static std::string ObjectsKey(const ActivityData::ActivityCountingQuestion& question);
    std::string TargetsAddress(const ActivityData::ActivityCountingQuestion& question) const;
    std::string ObjectsAddress(const ActivityData::ActivityCountingQuestion& question) const;

    int currentCount() const { return m_currentCount; }
    bool judged() const { return m_judged; }
    const std::vector<Ref<CountingDraggableObject>>& activeDraggableObjects() const { return m_activeDraggableObjects; }
    const std::vector<Ref<CountingDraggableTarget>>& activeDraggableTargets() const { return m_activeDraggableTargets; }

    Ref<CountingActivity> m_activity;
    Ref<Hub::HelpController> m_helpController;
    TargetType m_targetType = TargetType::Bed;
    Ref<GameObject> m_draggableObjectsContainer, m_draggableTargetsContainer;
    Ref<GeneralUIQuestionButton> m_megaphoneButton;
    /// Fits the question's targets and groups to the screen; without it they stay where their templates put them.
    Ref<CountingLayout> m_layout;
    AssetReference m_voTryAgain, m_voSuccess, m_sfxDotlingPickup, m_sfxDotlingDrop, m_sfxDotlingReaction;
    /// Where the templates stand: the key of a question goes between the folder and the suffix.
    std::string m_targetsFolder = "Assets/_App/App Sections/Games/CountingActivity/Prefabs/Draggable Targets/";
    std::string m_objectsFolder = "Assets/_App/App Sections/Games/CountingActivity/Prefabs/Draggable Objects/";
    std::string m_addressSuffix = ".prefab";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void PlayVOQuestion() = 0;
    virtual void PlayVOHelp() = 0;
    virtual void VOTryAgainComplete() {}
    virtual void SetupHelp();
    virtual void DroppedOnTarget();
    virtual void CheckIfComplete();
    virtual void DoContinue();
    virtual void HandleHelpStarted();
    /// The button that the layout finds a place for beside the groups, if the form has one.
    virtual Ref<GameObject> ButtonBesideGroups() const { return nullptr; }

    void VOComplete();
    void ShowHelp();
    void PrepareToContinue();
    void PointHandAtAGroup();
    void HelpLineEnded();
    void Continue();
    /// Shows a tap on the last target that holds blobs.
    void PointHandAtAFilledTarget();

    ActivityData::ActivityCountingQuestion m_question;
    std::vector<Ref<CountingDraggableObject>> m_activeDraggableObjects;
    std::vector<Ref<CountingDraggableTarget>> m_activeDraggableTargets;
    /// Groups that lie in a target, in the order they landed; only these can be given back.
    std::vector<Ref<CountingDraggableObject>> m_placedGroups;
    InstanceHandle m_draggableTargetsOperationHandle, m_draggableObjectsOperationHandle;
    int m_currentCount = 0;
    bool m_hasDragged = false;
    /// Set once the count is found right: from then on taps and drops change nothing.
    bool m_judged = false, m_continuing = false;

private:
    void Clear();
    void HandleTargetsLoaded(Ref<GameObject> instance);
    void HandleObjectsLoaded(Ref<GameObject> instance);
    void Ready();
    void ShowAll();
    void HandleDragStarted(CountingDraggableObject* group);
    void HandleDraggableObjectDropped(CountingDraggableObject* group);
    void RemoveDotling(CountingDraggableTarget* target);
    void MegaphoneClicked();
    void PlayTryAgain();
};

/// Groups of one: the child puts blobs in until the count is reached, which moves on by itself to the quiz. Blobs
/// dropped past the count are taken out again by tapping their bed, which the hint shows.
class CountingStateQuestionGameA : public CountingStateQuestion {
public:
    void Bind(Fields& fields) override;

    AssetReference m_voQuestionOnes, m_voQuestionTwos, m_voQuestionFives, m_voQuestionTens, m_voQuestionGeneral,
        m_voHelp, m_voHelpTapToRemove;

private:
    void PlayVOQuestion() override;
    void PlayVOHelp() override;
    void HandleHelpStarted() override;
    void CheckIfComplete() override;
};

/// Groups of two, five or ten: the child puts in groups and presses the tick when they think the count is right.
class Text;

class CountingStateQuestionGameB : public CountingStateQuestion {
public:
    void Bind(Fields& fields) override;

    int questionGroupIndex() const { return m_questionGroupIndex; }

    Ref<CountingButtonContinue> m_continueButton;
    /// The number to reach, shown large for as long as the groups are being put to bed: the card that pops in and
    /// the text on it.
    Ref<GameObject> m_targetCard;
    Ref<Text> m_targetNumber;
    AssetReference m_voIntroGroupsOf2, m_voIntroGroupsOf2_short, m_voIntroGroupsOf5, m_voIntroGroupsOf5_short,
        m_voIntroGroupsOf10, m_voIntroGroupsOf10_short;
    AssetReference m_voHelpGroupsOf2, m_voHelpGroupsOf5, m_voHelpGroupsOf10, m_voHelpTapToRemove,
        m_voHelpTapOnTheButtonToContinue;
    std::vector<CountingVOGroup> m_voQuestionGroups;
    AssetReference m_sfxDotlingReactionPositive, m_sfxDotlingReactionNegative;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayVOQuestion() override;
    void PlayVOHelp() override;
    void VOTryAgainComplete() override;
    void DroppedOnTarget() override;
    void CheckIfComplete() override {}
    void DoContinue() override;
    void HandleHelpStarted() override;
    Ref<GameObject> ButtonBesideGroups() const override;
    void PlayVO();
    void ContinueClicked();
    void PointHandAt(Vec3 world);

    int m_questionGroupIndex = 0, m_index = 0, m_helpIndex = 0;
    bool m_playedIntro = false;
};

/*
 * Runs the intro and the dragging part of each question, from loading the templates to handing
 * over to the activity. CountingStateQuestion holds what both forms share: it loads targets and
 * groups, keeps the running count as groups are dropped and taken out, and times the spoken lines
 * and the help. GameA and GameB replace the lines, the help and the step that follows. Control
 * moves mostly through callbacks at a sound's end and through delayed calls, so `m_judged` is
 * tested in most of them: once it is set, late ones must not change the count or speak.
 */
#include "activities/learning/counting/counting_question_states.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_layout.h"
#include "activities/learning/counting/counting_sound.h"
#include "activities/learning/counting/counting_target.h"
#include "activities/learning/counting/counting_widgets.h"
#include "core/extensions/list_extensions.h"
#include "core/widgets/general_ui_question_button.h"
#include "core/widgets/intro_badge.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "hub/help/help_controller.h"

using namespace CountingSound;
using Hub::HelpController;
using Gesture = Hub::HelpController::AnimationStates;

namespace {
/// Seconds after which a game moves on even if the line that should move it was cut off: a line still loading when
/// another starts can stop it and drop its end.
constexpr float kLineSafety = 4;
}  // namespace

// The intro.

void CountingStateIntro::Bind(Fields& fields) {
    FIELDS(m_activity, m_voIntroHaveYouMetTheDotlings, m_voIntroCanYouFindOut, _introBadgeAnimation);
}

void CountingStateIntro::OnEnable() {
    if (_complete) return;
    // About half the time the greeting comes first, and its end leads to the second line;
    // otherwise the second line starts at once.
    if (Random::Range(0, 100) < 50) {
        PlayVO(m_voIntroHaveYouMetTheDotlings, {this, &CountingStateIntro::SayCanYouFindOut});
    } else {
        SayCanYouFindOut();
    }
}

void CountingStateIntro::SayCanYouFindOut() {
    // A tap may have ended the intro while the greeting was still being spoken, and its end must
    // not start another line then.
    if (!_complete) PlayVO(m_voIntroCanYouFindOut, {this, &CountingStateIntro::Continue});
}

void CountingStateIntro::OnUpdate() {
    // Only the frame in which a single finger lands skips the intro; a held finger or a second one
    // does nothing.
    if (_complete || Input::touchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    if (_introBadgeAnimation) _introBadgeAnimation->Skip();
    Continue();
}

// Reached from the end of the second line and from a tap, so the flag lets only the first of them
// move the activity on.
void CountingStateIntro::Continue() {
    if (_complete) return;
    _complete = true;
    if (m_activity) m_activity->ContinueToQuestion();
}

// The question, both forms.

void CountingVOGroup::Bind(Fields& fields) { FIELDS(vo); }

void CountingStateQuestion::Bind(Fields& fields) {
    FIELDS(m_activity, m_helpController, m_targetType, m_draggableObjectsContainer, m_draggableTargetsContainer,
           m_megaphoneButton, m_layout, m_voTryAgain, m_voSuccess, m_sfxDotlingPickup, m_sfxDotlingDrop,
           m_sfxDotlingReaction, m_targetsFolder, m_objectsFolder, m_addressSuffix);
}

// The number of places, not of blobs, names the template: 4 blobs give "5" and 12 give "20".
// CountingQuestionCheck::Places repeats this rule and has to change with it.
std::string CountingStateQuestion::TargetsKey(const ActivityData::ActivityCountingQuestion& question) {
    const int total = question.totalDotlings();
    const int places = total <= 5 ? 5 : (total + 9) / 10 * 10;
    return std::to_string(places);
}

std::string CountingStateQuestion::ObjectsKey(const ActivityData::ActivityCountingQuestion& question) {
    // Two digits each, groups first: 10 blobs in groups of 2 give "02-10".
    return fmt::format("{:02}-{:02}", question.groupsOf(), question.totalDotlings());
}

std::string CountingStateQuestion::TargetsAddress(const ActivityData::ActivityCountingQuestion& question) const {
    const char* family = m_targetType == TargetType::Bus ? "bus" : "bed";
    return m_targetsFolder + family + "_" + TargetsKey(question) + m_addressSuffix;
}

std::string CountingStateQuestion::ObjectsAddress(const ActivityData::ActivityCountingQuestion& question) const {
    return m_objectsFolder + ObjectsKey(question) + m_addressSuffix;
}

// Starts a question afresh, since the same component serves one question after another. The
// counters and flags go back first, then the last question's objects are cleared, then both
// templates are loaded side by side.
void CountingStateQuestion::OnEnable() {
    if (!m_activity) {
        Log::Error("[CountingStateQuestion] has no activity");
        return;
    }
    m_question = m_activity->currentQuestion();
    m_currentCount = 0;
    m_hasDragged = false;
    m_judged = false;
    m_continuing = false;
    // OnDisable leaves the targets and groups standing, so the last question's are taken away
    // here.
    Clear();
    m_draggableTargetsOperationHandle =
        Content::Instantiate(AssetReference(TargetsAddress(m_question)), m_draggableTargetsContainer);
    m_draggableObjectsOperationHandle =
        Content::Instantiate(AssetReference(ObjectsAddress(m_question)), m_draggableObjectsContainer);
    // The handlers read their results from the stored handles, so both handles are assigned before
    // either handler is attached.
    m_draggableTargetsOperationHandle.Then(this, &CountingStateQuestion::HandleTargetsLoaded);
    m_draggableObjectsOperationHandle.Then(this, &CountingStateQuestion::HandleObjectsLoaded);
    if (m_megaphoneButton) {
        m_megaphoneButton->Show();
        m_megaphoneButton->Playing();
        m_megaphoneButton->EVENT_CLICK.Add(this, &CountingStateQuestion::MegaphoneClicked);
    }
    PlayVOQuestion();
}

// Drops the two load handles, the objects and the lists that refer to them, so that no list keeps
// a group of an earlier question. With nothing loaded yet it does nothing.
void CountingStateQuestion::Clear() {
    for (const auto* handle : {&m_draggableTargetsOperationHandle, &m_draggableObjectsOperationHandle}) {
        if (handle->valid()) handle->Release();
    }
    for (const auto& target : m_activeDraggableTargets) {
        if (target) Destroy(target->gameObject());
    }
    for (const auto& group : m_activeDraggableObjects) {
        if (group) Destroy(group->gameObject());
    }
    m_activeDraggableTargets.clear();
    m_activeDraggableObjects.clear();
    m_placedGroups.clear();
}

// Keeps the targets of the finished load and listens for taps on them. On a failure the list stays
// empty, so Ready never lets the question begin.
void CountingStateQuestion::HandleTargetsLoaded(Ref<GameObject> instance) {
    if (!m_draggableTargetsOperationHandle.succeeded() || !instance) {
        Log::Error("[CountingStateQuestion] Unable to load Draggable Targets: {}", TargetsKey(m_question));
        return;
    }
    m_activeDraggableTargets = instance->GetAllInChildren<CountingDraggableTarget>(true);
    for (const auto& target : m_activeDraggableTargets) {
        if (target) target->EVENT_CLICKED.Add(this, &CountingStateQuestion::RemoveDotling);
    }
    // Both load handlers end in Ready; whichever finishes second finds both lists filled and
    // starts the question.
    Ready();
}

void CountingStateQuestion::HandleObjectsLoaded(Ref<GameObject> instance) {
    const LoadStatus status = m_draggableObjectsOperationHandle.status();
    if (status != LoadStatus::Succeeded || !instance) {
        const std::string key = m_draggableObjectsOperationHandle.key();
        if (status == LoadStatus::Failed) {
            Log::Error("[CountingStateQuestion] Addressable failed to load with 'Failed'. Key={}", key);
        } else {
            Log::Error("[CountingStateQuestion] Addressable failed to load with 'None'. Key={}", key);
        }
        Log::Error("[CountingStateQuestion] Unable to load Draggable Objects: {}", ObjectsKey(m_question));
        return;
    }
    m_activeDraggableObjects = instance->GetAllInChildren<CountingDraggableObject>(true);
    for (const auto& group : m_activeDraggableObjects) {
        if (!group) continue;
        group->Setup();
        group->EVENT_DROPPED.Add(this, &CountingStateQuestion::HandleDraggableObjectDropped);
        group->EVENT_DRAG_STARTED.Add(this, &CountingStateQuestion::HandleDragStarted);
    }
    Ready();
}

void CountingStateQuestion::Ready() {
    if (m_activeDraggableTargets.empty() || m_activeDraggableObjects.empty()) return;
    Invoke(&CountingStateQuestion::SetupHelp, 2);
    // Must come before ShowAll: Show puts each group at its home position, and it is the layout
    // that sets that home.
    if (m_layout) m_layout->Arrange(m_activeDraggableTargets, m_activeDraggableObjects, ButtonBesideGroups());
    ShowAll();
}

void CountingStateQuestion::ShowAll() {
    for (size_t i = 0; i < m_activeDraggableTargets.size(); ++i) {
        if (m_activeDraggableTargets[i]) m_activeDraggableTargets[i]->Show(0.1f * float(i));
    }
    // Shuffled after the layout was made, so only the order of popping in is random, not the
    // places.
    ListExtensions::Shuffle(m_activeDraggableObjects);
    // The groups wait for the last target's turn and about a second more: with 10 targets the
    // first group comes at 2.0 seconds and the next at 2.1.
    const float first = 0.1f * float(m_activeDraggableTargets.size()) + 1;
    for (size_t j = 0; j < m_activeDraggableObjects.size(); ++j) {
        if (m_activeDraggableObjects[j]) m_activeDraggableObjects[j]->Show(first + 0.1f * float(j));
    }
    if (m_activity) m_activity->SetActiveDraggableTargets(m_activeDraggableTargets);
}

void CountingStateQuestion::HandleDragStarted(CountingDraggableObject*) {
    if (m_judged) return;
    // The event comes with the press, so a group merely touched counts as held until it is
    // released. The help lines stay silent meanwhile.
    m_hasDragged = true;
    if (m_megaphoneButton) m_megaphoneButton->Enable();
    if (m_helpController) m_helpController->StopHelp();
    PlaySFX(m_sfxDotlingPickup);
}

// Decides what a release means: over a target with room somewhere, the group's value joins the
// count; otherwise the group travels home. The group has already stopped answering the finger when
// this runs, and only DropReset's arrival or a new Show makes it answer again.
void CountingStateQuestion::HandleDraggableObjectDropped(CountingDraggableObject* group) {
    if (!group) return;
    m_hasDragged = false;
    if (m_judged) {
        // The count is settled; a group still in the hand just goes home.
        group->DropReset();
        return;
    }
    const Vec3 position = group->transform().position();
    const bool over = std::ranges::any_of(m_activeDraggableTargets, [position](const auto& target) {
        return target && target->IsPositionInTarget(position);
    });
    // The blobs go to the first target with room, not to the one under the finger, so targets fill
    // from the front of the list. RemoveDotling empties them from the back to match.
    const auto room = std::ranges::find_if(m_activeDraggableTargets, [](const auto& t) { return t && !t->isFull(); });
    if (over && room != m_activeDraggableTargets.end()) {
        (*room)->Drop(group->value());
        m_currentCount += group->value();
        group->Drop();
        // Remembered in order of placing, so that a removal can bring back the latest group, and
        // PrepareToContinue can tell placed groups from those on their way home.
        m_placedGroups.push_back(group);
        DroppedOnTarget();
        // The count is judged only at the end of the reaction sound, so a further drop before then
        // is already part of the number compared.
        PlaySFX(m_sfxDotlingReaction, {this, &CountingStateQuestion::CheckIfComplete});
    } else {
        group->DropReset();
        PlaySFX(m_sfxDotlingDrop);
        // About four misses in ten are answered with the spoken line, after a short wait.
        if (Random::Value() > 0.6f) Invoke(&CountingStateQuestion::PlayTryAgain, 0.3f);
    }
    if (m_megaphoneButton) m_megaphoneButton->Enable();
    if (m_helpController) m_helpController->StartHelp();
}

void CountingStateQuestion::PlayTryAgain() {
    // The answer may have been settled during the 0.3 seconds of waiting.
    if (!m_judged) PlayVO(m_voTryAgain, {this, &CountingStateQuestion::VOTryAgainComplete});
}

// Takes one group's worth of blobs out again after a tap. Which target was tapped does not matter:
// the blobs leave the last target that holds any, and the groups placed latest come back home.
void CountingStateQuestion::RemoveDotling(CountingDraggableTarget*) {
    if (m_judged) return;
    const int g = std::max(1, m_question.groupsOf());
    for (auto it = m_activeDraggableTargets.rbegin(); it != m_activeDraggableTargets.rend(); ++it) {
        if (*it && (*it)->count() > 0) {
            (*it)->Release(g);
            break;
        }
    }
    // Only groups lying in a target come back; one still travelling home is already on its way.
    int sum = 0;
    // Groups return until their values make up the amount removed: for groups of 2, one group of
    // value 2 is enough, while two of value 1 would be needed.
    while (sum < g && !m_placedGroups.empty()) {
        const Ref<CountingDraggableObject> group = m_placedGroups.back();
        m_placedGroups.pop_back();
        if (!group) continue;
        group->Show(0);
        sum += group->value();
    }
    m_currentCount = std::max(0, m_currentCount - g);
    // A removal can also complete the question: with a count of 5 and 6 placed, taking one out
    // leaves the right number.
    CheckIfComplete();
}

void CountingStateQuestion::DroppedOnTarget() { CancelInvoke(&CountingStateQuestion::ShowHelp); }

void CountingStateQuestion::CheckIfComplete() {
    // Only the exact number completes the question; too many blobs leave it open so that some can
    // be taken out.
    if (m_judged || m_currentCount != m_question.count()) return;
    CancelInvoke(&CountingStateQuestion::ShowHelp);
    PrepareToContinue();
}

// Closes the question: it stops help, disables the loudspeaker, clears away the groups that were
// not used, and calls Continue half a second later. Groups lying in targets are left as they are.
void CountingStateQuestion::PrepareToContinue() {
    // `m_judged` cannot serve as this guard, because ContinueClicked sets it before calling here.
    // The success line's end and the safety timer can both arrive; the first one wins and cancels
    // the timer.
    if (m_continuing) return;
    m_continuing = true;
    m_judged = true;
    CancelInvoke(&CountingStateQuestion::PrepareToContinue);
    if (m_helpController) m_helpController->StopHelp();
    if (m_megaphoneButton) m_megaphoneButton->Disable();
    for (const auto& group : m_activeDraggableObjects) {
        if (!group) continue;
        const bool placed = std::ranges::count(m_placedGroups, group) > 0;
        // An enabled group is waiting at home or is in the child's hand; a placed one was disabled
        // by its release and is skipped.
        if (group->isEnabled()) {
            group->Hide();
        } else if (!placed) {
            // on its way home: it stops and goes, so the count is not muddled
            group->CancelReturn();
            // The base version is called by name because the draggable's own Hide returns at once
            // for a group that is not enabled, as one travelling home is not. Its other step,
            // making the group untouchable, therefore follows by hand.
            group->CountingDotling::Hide();
            group->SetTouchable(false);
        }
    }
    Invoke(&CountingStateQuestion::Continue, 0.5f);
}

// The delayed call and its cancel name this method, while the next step of the game lives in
// DoContinue, which GameB replaces.
void CountingStateQuestion::Continue() { DoContinue(); }

void CountingStateQuestion::DoContinue() {
    if (m_activity) m_activity->ContinueToQuiz();
}

void CountingStateQuestion::MegaphoneClicked() {
    if (m_judged) return;
    if (m_megaphoneButton) m_megaphoneButton->Playing();
    PlayVOQuestion();
}

// Ends the question's lines: the loudspeaker can be pressed again, and help follows a second later
// unless a group is dropped on a target before that.
void CountingStateQuestion::VOComplete() {
    if (m_megaphoneButton && !m_judged) m_megaphoneButton->Enable();
    Invoke(&CountingStateQuestion::ShowHelp, 1);
}

void CountingStateQuestion::ShowHelp() {
    if (m_helpController && !m_judged) m_helpController->TriggerHelp();
}

void CountingStateQuestion::SetupHelp() {
    if (!m_helpController) return;
    // Setup can run more than once for a question, as when GameA's child places too many, so the
    // old listener goes first; otherwise each help would be answered twice.
    m_helpController->EventHelpStarted.RemoveAll(this);
    m_helpController->EventHelpStarted.Add(this, &CountingStateQuestion::HandleHelpStarted);
    m_helpController->Setup(false);
}

void CountingStateQuestion::HandleHelpStarted() {
    if (m_judged) return;
    if (m_megaphoneButton) m_megaphoneButton->Playing();
    PlayVOHelp();
    PointHandAtAGroup();
}

// Points the hand at a random group that can still be dragged, half a unit above its centre. With
// none left it points at a fixed spot near the middle.
void CountingStateQuestion::PointHandAtAGroup() {
    if (!m_helpController) return;
    // Only the list's order changes. The groups keep their places, and the layout works from its
    // own copy of the list.
    ListExtensions::Shuffle(m_activeDraggableObjects);
    Vec3 at{0, 0.5f, 0};
    for (auto it = m_activeDraggableObjects.rbegin(); it != m_activeDraggableObjects.rend(); ++it) {
        if (*it && (*it)->isEnabled()) {
            const Vec3 position = (*it)->transform().position();
            at = {position.x, position.y + 0.5f, 0};
            break;
        }
    }
    m_helpController->Setup(Gesture::default_clickDragUp, at, 1, false);
    m_helpController->ShowHelp();
}

void CountingStateQuestion::PointHandAtAFilledTarget() {
    if (!m_helpController) return;
    Vec3 at{0};
    for (const auto& target : m_activeDraggableTargets) {
        // There is no break, so the last filled target is the one pointed at, which is also the
        // one that RemoveDotling empties first.
        if (target && target->count() > 0) at = target->transform().position();
    }
    m_helpController->Setup(Gesture::default_click, Vec3(at.x, at.y, -9), 1, false);
    m_helpController->ShowHelp();
}

void CountingStateQuestion::HelpLineEnded() {
    if (m_judged) return;
    if (m_megaphoneButton) m_megaphoneButton->Enable();
    if (m_helpController) m_helpController->StartHelp();
}

// Stops the delayed calls, which would otherwise act on the game after it has moved to another
// state, and takes off the listeners. The latter matters because the targets and groups outlive
// this state until the next question clears them, and OnEnable adds the loudspeaker's listener
// anew each time.
void CountingStateQuestion::OnDisable() {
    CancelInvoke(&CountingStateQuestion::SetupHelp);
    CancelInvoke(&CountingStateQuestion::ShowHelp);
    CancelInvoke(&CountingStateQuestion::Continue);
    CancelInvoke(&CountingStateQuestion::PlayTryAgain);
    CancelInvoke(&CountingStateQuestion::PrepareToContinue);
    if (m_megaphoneButton) m_megaphoneButton->EVENT_CLICK.RemoveAll(this);
    for (const auto& group : m_activeDraggableObjects) {
        if (!group) continue;
        group->EVENT_DROPPED.RemoveAll(this);
        group->EVENT_DRAG_STARTED.RemoveAll(this);
    }
    for (const auto& target : m_activeDraggableTargets) {
        if (target) target->EVENT_CLICKED.RemoveAll(this);
    }
    if (m_helpController) {
        m_helpController->Hide();
        m_helpController->StopHelp();
        m_helpController->EventHelpStarted.RemoveAll(this);
    }
}

// The last question has no following OnEnable to clear it.
void CountingStateQuestion::OnDestroy() { Clear(); }

// One by one.

void CountingStateQuestionGameA::Bind(Fields& fields) {
    CountingStateQuestion::Bind(fields);
    FIELDS(m_voQuestionOnes, m_voQuestionTwos, m_voQuestionFives, m_voQuestionTens, m_voQuestionGeneral, m_voHelp,
           m_voHelpTapToRemove);
}

// Help depends on whether too many blobs are placed. With a count of 5, up to 5 placed gives the
// usual dragging help, and 6 gives the line about tapping to remove with the hand on a filled
// target.
void CountingStateQuestionGameA::HandleHelpStarted() {
    if (m_judged) return;
    if (m_currentCount <= m_question.count()) {
        CountingStateQuestion::HandleHelpStarted();
        return;
    }
    if (m_megaphoneButton) m_megaphoneButton->Playing();
    PlayVO(m_voHelpTapToRemove, {this, &CountingStateQuestionGameA::HelpLineEnded});
    PointHandAtAFilledTarget();
}

void CountingStateQuestionGameA::CheckIfComplete() {
    // The base goes first, as it settles the exact count; what passes the next test is then a
    // count that is too high.
    CountingStateQuestion::CheckIfComplete();
    if (m_judged || m_currentCount <= m_question.count()) return;
    // One too many: the hand shows at once which bed to tap to take it out, rather than after the wait for help.
    CancelInvoke(&CountingStateQuestionGameA::SetupHelp);
    // Help is heard only through the listener that SetupHelp adds. The setup still waiting from
    // Ready is cancelled and done now, so that it is in place before help is triggered.
    SetupHelp();
    ShowHelp();
}

void CountingStateQuestionGameA::PlayVOQuestion() {
    const AssetReference* line = &m_voQuestionGeneral;
    switch (m_question.groupsOf()) {
        case 1:
            line = &m_voQuestionOnes;
            break;
        case 2:
            line = &m_voQuestionTwos;
            break;
        case 5:
            line = &m_voQuestionFives;
            break;
        case 10:
            line = &m_voQuestionTens;
            break;
        // Any other group size keeps the general line chosen at the start.
        default:
            break;
    }
    PlayVO(*line, {this, &CountingStateQuestionGameA::VOComplete});
}

void CountingStateQuestionGameA::PlayVOHelp() {
    // While a group is held no line plays, so HelpLineEnded does not come either; the release
    // enables the loudspeaker and restarts help instead.
    if (!m_hasDragged) PlayVO(m_voHelp, {this, &CountingStateQuestionGameA::HelpLineEnded});
}

// In groups.

void CountingStateQuestionGameB::Bind(Fields& fields) {
    CountingStateQuestion::Bind(fields);
    FIELDS(m_continueButton, m_targetCard, m_targetNumber, m_voIntroGroupsOf2, m_voIntroGroupsOf2_short,
           m_voIntroGroupsOf5, m_voIntroGroupsOf5_short, m_voIntroGroupsOf10, m_voIntroGroupsOf10_short,
           m_voHelpGroupsOf2, m_voHelpGroupsOf5, m_voHelpGroupsOf10, m_voHelpTapToRemove,
           m_voHelpTapOnTheButtonToContinue, m_voQuestionGroups, m_sfxDotlingReactionPositive,
           m_sfxDotlingReactionNegative);
}

void CountingStateQuestionGameB::OnEnable() {
    if (m_continueButton) m_continueButton->EVENT_CLICK.Add(this, &CountingStateQuestionGameB::ContinueClicked);
    // These are reset before the base's OnEnable, because that already calls PlayVOQuestion, which
    // reads them.
    m_playedIntro = false;
    m_index = 0;
    m_helpIndex = 0;
    CountingStateQuestion::OnEnable();
    // Comes after the base's OnEnable, which is what fetches the new question.
    if (m_targetNumber) m_targetNumber->text = std::to_string(m_question.count());
    if (m_targetCard) {
        m_targetCard->SetActive(true);
        TweenScale(m_targetCard, 1, 0.3f).Ease(Ease::OutBack);
    }
}

void CountingStateQuestionGameB::OnDisable() {
    if (m_continueButton) {
        m_continueButton->EVENT_CLICK.RemoveAll(this);
        m_continueButton->Hide();
    }
    // Each question left moves on to the next set of spoken lines. OnEnable does not reset this
    // index, so `m_voQuestionGroups` needs an entry for every question played in this form.
    ++m_questionGroupIndex;
    if (m_targetCard) TweenScale(m_targetCard, 0, 0.2f).Ease(Ease::InSine);
    CountingStateQuestion::OnDisable();
}

// Speaks the intro for the group size once per question and then the question's lines; a press on
// the loudspeaker later repeats the lines alone, from the first.
void CountingStateQuestionGameB::PlayVOQuestion() {
    m_index = 0;
    if (m_playedIntro) {
        PlayVO();
        return;
    }
    // About three times in ten the full intro is used instead of the short one. Sizes other than 5
    // and 10 keep the lines for groups of 2.
    const bool full = Random::Value() > 0.7f;
    const AssetReference* line = full ? &m_voIntroGroupsOf2 : &m_voIntroGroupsOf2_short;
    if (m_question.groupsOf() == 10) line = full ? &m_voIntroGroupsOf10 : &m_voIntroGroupsOf10_short;
    if (m_question.groupsOf() == 5) line = full ? &m_voIntroGroupsOf5 : &m_voIntroGroupsOf5_short;
    m_playedIntro = true;
    CountingSound::PlayVO(*line, {this, &CountingStateQuestionGameB::PlayVO});
}

// Speaks one line of the current set, and its end calls this again for the next. For a set of
// three lines, `m_index` runs 0, 1, 2, and at 3 VOComplete closes the chain.
void CountingStateQuestionGameB::PlayVO() {
    if (m_judged) return;
    if (m_questionGroupIndex >= int(m_voQuestionGroups.size())) {
        Log::Error("[CountingStateQuestionGameB] Question Group Index is out of range: {} | {}", m_questionGroupIndex,
                   m_voQuestionGroups.size());
        return;
    }
    const auto& lines = m_voQuestionGroups[size_t(m_questionGroupIndex)].vo;
    if (m_index >= int(lines.size())) {
        VOComplete();
        return;
    }
    AssetReference line = lines[size_t(m_index)];
    // A line that is unset or absent from the content stands for the number itself, so the sound
    // for this question's count is spoken in its place.
    if (!line || !Content::Exists(line.address))
        line = m_activity ? m_activity->GetZivavevuvIound(m_question.count()) : line;
    // Advanced before the line is played, so that the callback at its end finds the next line and
    // not the same one.
    ++m_index;
    CountingSound::PlayVO(line, {this, &CountingStateQuestionGameB::PlayVO});
}

void CountingStateQuestionGameB::PlayVOHelp() {
    if (m_hasDragged) return;
    const AssetReference* line = &m_voHelpGroupsOf2;
    if (m_question.groupsOf() == 10) line = &m_voHelpGroupsOf10;
    if (m_question.groupsOf() == 5) line = &m_voHelpGroupsOf5;
    CountingSound::PlayVO(*line, {this, &CountingStateQuestionGameB::HelpLineEnded});
}

void CountingStateQuestionGameB::VOTryAgainComplete() {
    // Goes on from where the question's lines had got to. If they were all spoken, this just runs
    // VOComplete, which enables the loudspeaker and schedules help.
    if (!m_judged) PlayVO();
}

void CountingStateQuestionGameB::DroppedOnTarget() {
    CountingStateQuestion::DroppedOnTarget();
    // The button appears with the first group placed, not with the right number, so the child has
    // to judge when the count is done.
    if (m_continueButton) m_continueButton->Show();
}

void CountingStateQuestionGameB::ContinueClicked() {
    // A hidden button may still report a click, and it must not judge a count before anything was
    // placed.
    if (m_judged || (m_continueButton && !m_continueButton->shown())) return;
    if (m_helpController) m_helpController->StopHelp();
    CancelInvoke(&CountingStateQuestionGameB::ShowHelp);
    if (m_currentCount == m_question.count()) {
        // Judged at once, so that nothing said or dropped meanwhile can take the right count away.
        m_judged = true;
        if (m_megaphoneButton) m_megaphoneButton->Disable();
        CountingSound::PlayVO(m_voSuccess, {this, &CountingStateQuestionGameB::PrepareToContinue});
        // A second way on beside the line's end; PrepareToContinue lets only one of the two
        // through, and OnDisable cancels what is left.
        Invoke(&CountingStateQuestionGameB::PrepareToContinue, kLineSafety);
        PlaySFX(m_sfxDotlingReactionPositive);
        if (m_continueButton) m_continueButton->Hide();
        return;
    }
    // A wrong count settles nothing: help starts over, the child is told to try again, and groups
    // can still be added or removed.
    if (m_helpController) m_helpController->StartHelp();
    CountingSound::PlayVO(m_voTryAgain, {this, &CountingStateQuestionGameB::VOTryAgainComplete});
    PlaySFX(m_sfxDotlingReactionNegative);
}

// This form goes on to the count, where the base goes to the quiz.
void CountingStateQuestionGameB::DoContinue() {
    if (m_activity) m_activity->ContinueToCount();
}

void CountingStateQuestionGameB::PointHandAt(Vec3 world) {
    if (!m_helpController) return;
    m_helpController->Setup(Gesture::default_click, Vec3(world.x, world.y, -9), 1, false);
    m_helpController->ShowHelp();
}

// Cycles through three hints held in `m_helpIndex`: 0 drags a group, 1 presses the continue
// button, 2 taps a target to remove blobs. How many are placed decides which of them take turns,
// and each call shows one and picks the next.
void CountingStateQuestionGameB::HandleHelpStarted() {
    if (m_judged) return;
    const int count = m_question.count();
    // Once enough blobs are placed, the hint to drag more is left out.
    const int a = m_currentCount >= count ? 1 : 0;
    if (m_helpIndex < a) m_helpIndex = a;
    if (m_helpIndex == 2 && !m_activeDraggableTargets.empty()) {
        CountingSound::PlayVO(m_voHelpTapToRemove, {this, &CountingStateQuestionGameB::HelpLineEnded});
        const int pick = Random::Range(0, int(m_activeDraggableTargets.size()) - 1);
        const auto& target = m_activeDraggableTargets[size_t(pick)];
        PointHandAt(target ? target->transform().position() : Vec3(0));
    } else if (m_helpIndex == 1 && m_continueButton) {
        CountingSound::PlayVO(m_voHelpTapOnTheButtonToContinue, {this, &CountingStateQuestionGameB::HelpLineEnded});
        PointHandAt(m_continueButton->transform().position());
    } else {
        PlayVOHelp();
        PointHandAtAGroup();
    }
    if (m_megaphoneButton) m_megaphoneButton->Playing();
    // For a count of 10: with 4 placed the limit is 0 and dragging is shown each time; with 6 it
    // is 1, so dragging and the button alternate; with 10 or more it is 2 and the lowest is 1, so
    // the button and removing alternate.
    const int limit = m_currentCount >= count ? 2 : (count / 2 < m_currentCount ? 1 : 0);
    m_helpIndex = m_helpIndex + 1 <= limit ? m_helpIndex + 1 : a;
}

// With a button here, the layout narrows the room for the groups and puts the button at their
// right; with none, they get the full width.
Ref<GameObject> CountingStateQuestionGameB::ButtonBesideGroups() const {
    return m_continueButton ? Ref<GameObject>(m_continueButton->gameObject()) : nullptr;
}

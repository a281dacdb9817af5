/*
 * Runs the Christmas hunt as a chain of states, each of which ends by calling MoveOn to step the
 * state machine. The hunt shuffles and numbers the manager's blobs, and each tap sends a blob to a
 * tree slot that remembers it. The later count reads those same slots in group order, so it
 * depends on the hunt having filled them. Tweens, voice callbacks and coroutines carry the timing.
 */
#include "activities/events/xmas_dotling_states.h"

#include <cmath>

#include "activities/events/event_common.h"
#include "activities/events/xmas_dotling_manager.h"
#include "characters/blobs/dotling_2d.h"
#include "core/extensions/list_extensions.h"
#include "core/profile/player_manager.h"
#include "core/toolkit/camera_drag_controller.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hub/help/help_controller.h"

namespace Xmas {
namespace {

// Starts from the camera's present size and writes each step of the value back to it. An unset
// camera is skipped, so callers can pass optional ones unchecked.
void TweenSize(Ref<Camera> camera, float to, float seconds, float delay, Ease ease) {
    if (!camera) return;
    TweenValue(camera->gameObject(), camera->orthographicSize(), to, seconds,
               Callback<float>(camera.get(), [camera](float size) { camera->SetOrthographicSize(size); }))
        .Delay(delay)
        .Ease(ease);
}

/// A layer mask written as a list of layer names, or as its bits.
void ReadMask(Fields& fields, const char* name, uint32_t& mask) {
    const Data* data = fields.Take(name);
    if (!data) return;
    if (data->isList()) {
        // Names build the mask afresh, one bit for each layer, so a name given twice does no harm.
        mask = 0;
        for (const Data& layer : data->items) mask |= Layers::Bit(layer.text);
    } else {
        // Read as signed and then converted, so a mask with its top bit set keeps its bits: -1
        // becomes all ones.
        int bits = 0;
        fields.Read(*data, bits);
        mask = uint32_t(bits);
    }
}

/// The number, colour index and nine row of the blob at a place in the shuffled list: one 1, two 2s, ... ten 10s.
struct BlobNumber {
    int number, colourIndex, nineRow;
};

// Number n owns a run of n places: 1 has place 0, 2 has places 1 and 2, 3 has 3 to 5. Place 30
// lies past the first seven runs, which fill 28 places, so it is k = 2 in the run of 8. The ten
// runs cover 55 places.
BlobNumber NumberAt(int p, int& nineRow) {
    int first = 0;
    for (int number = 1; number <= 10; ++number) {
        if (p < first + number) {
            const int k = p - first;
            // Three rows of three: k from 0 to 2 is row 0, 3 to 5 row 1, 6 to 8 row 2. The row
            // lives in the caller's variable, so it carries over from one place to the next.
            if (number == 9) nineRow = k / 3;
            if (number == 10) nineRow = 2;
            // Sevens and nines are coloured by their place within the run, the others by their
            // place in the whole list: place 23 is a 7 and gives 2, while place 30 is an 8 and
            // gives 30.
            const int colour = number == 7 || number == 9 ? k : p;
            return {number, number == 1 ? 0 : colour, nineRow};
        }
        first += number;
    }
    // Places from 55 on lie past the last run and get -1, which is no valid number.
    return {-1, p, nineRow};
}

}  // namespace

// Every step.

void XmasState::OnWake() {
    // A machine bound from the scene's data wins; the state's own is taken only when none was set.
    if (!_state) _state = stateMachine();
}

void XmasState::MoveOn() const {
    if (_state) _state->Next();
}

// The welcome.

void XmasDotlingIntro::Bind(Fields& fields) {
    FIELDS(_nextStatDelay, _voIntro, _voInstruction01, _voInstruction02, _music, _camera, _cameraFar, _cameraMid,
           _cameraNear, _transitionDuration, _transitionDelay, _transitionMoveEase, _transitionSizeEase, _state);
}

// The second line starts from the first one's callback and the third from the second's, so they
// follow in turn while the cameras move. The step itself is timed by the delay at the end and does
// not wait for the voices.
void XmasDotlingIntro::OnEnable() {
    Events::PlayVO(_voIntro,
                   {this, [this] {
                        Events::PlayVO(_voInstruction01, {this, [this] { Events::PlayVO(_voInstruction02); }});
                    }});
    Events::PlayMusic(_music);
    if (_camera) {
        TweenMove(_camera->gameObject(), Vec3(0, 0, -10), _transitionDuration)
            .Delay(_transitionDelay)
            .Ease(_transitionMoveEase);
    }
    for (const Ref<Camera>& layer : {_cameraFar, _cameraMid, _cameraNear})
        TweenSize(layer, 5, _transitionDuration, _transitionDelay, _transitionSizeEase);
    TweenDelay(gameObject(), _transitionDuration + 0.1f, Callback<>(this, [this] { MoveOn(); }));
}

// The hunt.

void XmasDotlingHunt::Bind(Fields& fields) {
    FIELDS(_manager, _blobScale, _blobOffsetY, _blobMoveDuration, _blobMoveDelay, _voDotlingTap, _voDotlingGiggle,
           _voDotlingAppearPop, _camForeground, _camMid, _canvasArrows, _dragHint, _dragHintOffset, _dragHintDelay,
           _dragHintSeconds, DEV_ENABLED, DEV_TARGET_COUNT, Counted, _state);
    ReadMask(fields, "_treeLayer", _treeLayer);
}

void XmasDotlingHunt::OnWake() {
    // This override replaces the base's, so the base must be called by hand; without it _state
    // could stay unset and MoveOn would do nothing.
    XmasState::OnWake();
    if (_canvasArrows) _canvasArrows->alpha = 0;
}

void XmasDotlingHunt::OnEnable() {
    Counted = 0;
    SetupBlobs();
    if (_canvasArrows) TweenAlpha(_canvasArrows->gameObject(), 1, 1.2f).Ease(Ease::InOutCirc).PingPong(3);
    if (_dragHint) Invoke(&XmasDotlingHunt::ShowDragHint, _dragHintDelay);
}

// Notes where the foreground camera stands, so that OnUpdate can tell when it has been dragged,
// and places the hand relative to it: a camera at x 4 with the default offset puts the hand at x
// 2. The hide scheduled at the end serves a child who never drags.
void XmasDotlingHunt::ShowDragHint() {
    if (!_dragHint || !_camForeground) return;
    m_hinting = true;
    m_hintFromX = _camForeground->transform().position().x;
    Vec3 at = _camForeground->transform().position() + _dragHintOffset;
    at.z = 0;
    _dragHint->Setup(::Hub::HelpController::AnimationStates::default_clickDragRight, at, 1.3f, true);
    _dragHint->TriggerHelp();
    Invoke(&XmasDotlingHunt::HideDragHint, _dragHintSeconds);
}

// The distance counts in both directions: from a start at x 1, reaching 1.4 or 0.6 hides the hint,
// while 1.2 leaves it up.
void XmasDotlingHunt::OnUpdate() {
    // The hint has done its work once the child has dragged the village.
    if (m_hinting && _camForeground && std::abs(_camForeground->transform().position().x - m_hintFromX) > 0.3f)
        HideDragHint();
}

void XmasDotlingHunt::HideDragHint() {
    // Waiting calls are dropped before the early return, so leaving the hunt before the hint is
    // due cannot bring the hand up later. The flag makes a second call harmless.
    CancelInvoke(&XmasDotlingHunt::ShowDragHint);
    CancelInvoke(&XmasDotlingHunt::HideDragHint);
    if (!m_hinting || !_dragHint) return;
    m_hinting = false;
    _dragHint->Hide();
    _dragHint->StopHelp();
}

void XmasDotlingHunt::OnDisable() {
    HideDragHint();
    if (!_manager) return;
    // The blobs stay in use on the tree after this step, so the handlers must come off here, or a
    // press could still be counted.
    for (const Ref<Dotling2D>& blob : _manager->Dotlings()) {
        if (blob) blob->Event_Press.RemoveAll(this);
    }
}

void XmasDotlingHunt::SetupBlobs() {
    if (!_manager) {
        Log::Error("[XmasDotlingHunt] has no manager to take its blobs from");
        return;
    }
    auto& blobs = _manager->Dotlings();
    // This reorders the manager's own list, as blobs refers to it. A blob's place after the
    // shuffle decides its number.
    ListExtensions::Shuffle(blobs);
    int nineRow = 0;
    for (int p = 0; p < int(blobs.size()); ++p) {
        const Ref<Dotling2D>& blob = blobs[size_t(p)];
        if (!blob) continue;
        const BlobNumber number = NumberAt(p, nineRow);
        blob->Init(number.number, number.colourIndex, number.nineRow);
        blob->Show(float(p) * 0.02f);
        // Removing first keeps a single handler on the blob, so setting up again cannot make one
        // tap count twice.
        blob->Event_Press.RemoveAll(this);
        blob->Event_Press.Add(this, &XmasDotlingHunt::OnDotlingTap);
    }
}

// Touches and DEV_COMPLETE both come through here. The slot is marked as taken before the flight
// begins, so the search for a free one passes over it at the next tap. The count rises at the tap
// and not at the landing, so the step can move on while the last blob is still in the air.
void XmasDotlingHunt::OnDotlingTap(Dotling2D& blob) {
    // A found blob takes no more touches, so that on its way and on the tree it never covers one still hidden.
    for (const auto& collider : blob.gameObject().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    blob.StopAnimating();
    blob.ShowHighlight();
    blob.Pulse();
    blob.SpeakOne();
    Events::PlaySFX(_voDotlingTap);
    Events::PlaySFX(_voDotlingGiggle, 0.1f);
    MoveDotlingToTree(blob, GetSlot(blob));
    ++Counted;
    // The test for equality moves on once, at the tap that completes the list: with 55 blobs, the
    // 55th.
    if (_manager && Counted == int(_manager->Dotlings().size())) MoveOn();
}

void XmasDotlingHunt::DEV_COMPLETE() {
    if (!_manager) return;
    // The loop walks a copy, so it stays valid whatever the taps, and the MoveOn at the last of
    // them, do to the manager's list.
    for (const Ref<Dotling2D>& blob : std::vector(_manager->Dotlings())) {
        if (blob) OnDotlingTap(*blob);
    }
}

// Sevens and nines have set places, found by the blob's own index; other numbers take the first
// free slot of their group. The third 4 to be tapped therefore lands in entry 2, whichever blob it
// is.
Ref<TreeSlot> XmasDotlingHunt::GetSlot(Dotling2D& blob) {
    TreeSlotGroup* group = _manager ? _manager->GetTreeSlotGroup(blob.NumberId()) : nullptr;
    Ref<TreeSlot> slot;
    if (group) {
        const int number = blob.NumberId();
        if (number == 7 || number == 9) {
            const int index = number == 7 ? blob.Tc7Index() : blob.Tc9Index();
            if (index >= 0 && index < int(group->Group.size())) slot = group->Group[size_t(index)];
        } else {
            for (const Ref<TreeSlot>& each : group->Group) {
                if (each && !each->Allocated) {
                    slot = each;
                    break;
                }
            }
        }
    }
    // No manager, a number without a group, an index outside the group and a full group all end
    // here, and the caller must cope with an empty result.
    if (!slot) {
        Log::Error("[XmasDotlingNunt] GetSlot - no slot found.");
        return {};
    }
    slot->Allocated = true;
    // The count finds its blobs through this link; a blob without it is left out.
    slot->Blob = &blob;
    return slot;
}

void XmasDotlingHunt::MoveDotlingToTree(Dotling2D& blob, Ref<TreeSlot> slot) {
    // A blob with no place goes to the foot of the tree, where the hunt stands.
    const Vec3 target = (slot ? slot->transform().position() : transform().position()) + Vec3(0, _blobOffsetY, 0);
    // The callbacks hold this Ref instead of the bare reference, so they can test whether the blob
    // is still there when they run.
    Ref<Dotling2D> flying = &blob;
    TweenMove(blob.gameObject(), target, _blobMoveDuration)
        .Delay(_blobMoveDelay)
        .Ease(Ease::InOutQuad)
        .OnComplete(Callback<>(&blob, [flying] {
            if (flying) flying->HideHighlight();
        }));
    TweenScale(blob.gameObject(), Vec3(_blobScale, _blobScale, 0), _blobMoveDuration)
        .Delay(_blobMoveDelay)
        .Ease(Ease::OutQuad);
    if (blob.gameObject().Get<ForegroundDotling>()) {
        // Counted from the tap and not from take-off: with the defaults it comes at 0.6 seconds,
        // which is 0.4 seconds into the flight.
        TweenDelay(blob.gameObject(), _blobMoveDuration * 0.6f,
                   Callback<>(this, [this, flying] { MoveToTreeLayer(flying); }));
    }
}

void XmasDotlingHunt::MoveToTreeLayer(Ref<Dotling2D> blob) {
    if (!blob || !_camForeground || !_camMid) return;
    // The mask is expected to hold one layer, whose index is the base-2 logarithm of its bit: 256
    // gives 8. An empty mask, which has no logarithm, falls back to layer 0.
    const int layer = _treeLayer ? int(std::lround(std::log2(double(_treeLayer)))) : 0;
    GameObject& object = blob->gameObject();
    object.SetLayerRecursively(layer);
    // Where the mid camera shows the same spot of the screen, at the depth the foreground camera saw it.
    const Vec3 screen = _camForeground->WorldToScreenPoint(object.transform().position());
    // This is the foreground camera's distance from the plane z = 0: standing at z -10, it gives
    // 10.
    const float depth = -_camForeground->transform().position().z;
    object.transform().SetPosition(_camMid->ScreenToWorldPoint(Vec3(screen.x, screen.y, depth)));
}

// The whole tree.

void XmasDotlingShowTree::Bind(Fields& fields) {
    FIELDS(_camera, _cameraMid, _cameraNear, _targetSizeCamMid, _targetSizeCamNear, _targetY, _showDuration,
           _transitionDuration, _transitionDelay, _transitionMoveEase, _transitionSizeEase, _voFoundAll, _state);
}

void XmasDotlingShowTree::OnEnable() {
    if (!_camera) {
        Log::Error("[XmasDotlingShowTree] has no camera to draw back");
        // MoveOn normally follows from the end of the camera's move, so without a camera the show
        // time alone must carry the step on.
        TweenDelay(gameObject(), _showDuration, Callback<>(this, [this] { MoveOn(); }));
        return;
    }
    // A drag would fight the tween over the camera's position, so dragging stops before the move
    // starts.
    if (auto* pan = _camera->gameObject().FindComponent<Fernwick::CameraDragController>()) pan->SetEnabled(false);
    // The moves and size changes share one delay and one duration, so they start and end together,
    // at 1.7 seconds with the defaults. Only this tween reports its end, so MoveEnded runs once.
    TweenMoveLocal(_camera->gameObject(), Vec3(0, _targetY, -10), _transitionDuration)
        .Delay(_transitionDelay)
        .Ease(_transitionMoveEase)
        .OnComplete(Callback<>(this, &XmasDotlingShowTree::MoveEnded));
    if (_cameraMid) {
        TweenMoveLocal(_cameraMid->gameObject(), Vec3(0, -0.5f, 0), _transitionDuration)
            .Delay(_transitionDelay)
            .Ease(_transitionMoveEase);
    }
    if (_cameraNear) {
        TweenMoveLocal(_cameraNear->gameObject(), Vec3(0), _transitionDuration)
            .Delay(_transitionDelay)
            .Ease(_transitionMoveEase);
    }
    TweenSize(_cameraMid, _targetSizeCamMid, _transitionDuration, _transitionDelay, _transitionSizeEase);
    TweenSize(_cameraNear, _targetSizeCamNear, _transitionDuration, _transitionDelay, _transitionSizeEase);
}

void XmasDotlingShowTree::MoveEnded() {
    Events::PlayVO(_voFoundAll);
    // The wait starts along with the line, so a line longer than _showDuration may still be heard
    // as the next step begins.
    TweenDelay(gameObject(), _showDuration, Callback<>(this, [this] { MoveOn(); }));
}

// The count.

void XmasDotlingBlobsGlowing::Bind(Fields& fields) {
    FIELDS(_manager, _voWelldone, _blobsCheer, _blobsMerryXmas, _blobCountDuration1, _blobCountDuration2, _state);
}

void XmasDotlingBlobsGlowing::OnEnable() {
    Events::PlayVO(_voWelldone, {this, [this] { Start(Count()); }});
}

// Takes the blobs group by group and slot by slot, passing over empty slots so that the count has
// no gaps. On a full tree entry 0 is the 1, entries 1 and 2 are the 2s, and entry i goes with the
// line that says i + 1.
Routine XmasDotlingBlobsGlowing::Count() {
    _blobsInOrder.clear();
    if (_manager) {
        for (const TreeSlotGroup& group : _manager->TreeSlotGroups()) {
            for (const Ref<TreeSlot>& slot : group.Group) {
                if (slot && slot->Blob) _blobsInOrder.push_back(slot->Blob);
            }
        }
    }
    // The choice between a reference and a new vector yields a temporary copy. Binding it to a
    // reference keeps it alive for the whole routine, across the waits.
    const auto& lines = _manager ? _manager->DotlingVO() : std::vector<AssetReference>{};
    for (int i = 0; i < int(_blobsInOrder.size()); ++i) {
        if (const Ref<Dotling2D>& blob = _blobsInOrder[size_t(i)]) {
            blob->ShowHighlight();
            blob->Pulse();
            if (i <= 19)
                blob->SpeakOne();
            else
                blob->SpeakTwo();
        }
        if (i < int(lines.size())) Events::PlayVO(lines[size_t(i)], {}, 0.1f);
        // Entries 0 to 12 get the first duration and the rest the second: 55 blobs take 13 x 0.9 +
        // 42 x 0.7 = 41.1 seconds with the defaults.
        co_await Seconds(i <= 12 ? _blobCountDuration1 : _blobCountDuration2);
    }
    co_await Seconds(0.1f);
    Events::PlayVO(_blobsCheer);
    if (_manager) {
        for (const Ref<Dotling2D>& blob : _manager->Dotlings()) {
            if (!blob) continue;
            Ref<Dotling2D> each = blob;
            // A random delay for each blob spreads the voices over 0.3 seconds, so they do not all
            // start on one beat.
            TweenDelay(blob->gameObject(), Random::Range(0.0f, 0.3f), Callback<>(blob.get(), [each] {
                           if (each) each->SpeakOne();
                       }));
        }
    }
    co_await Seconds(2);
    Events::PlayVO(_blobsMerryXmas);
    // Started alongside and not awaited: Sparkle goes on while the list has blobs, so waiting for
    // it would hold up MoveOn.
    Start(Sparkle());
    co_await Seconds(4);
    MoveOn();
    Log::Info("COMPLETES");
}

// An empty tree ends the loop at once, before a pick from nothing. Otherwise the short wait is
// what hands control back between picks, about twenty a second.
Routine XmasDotlingBlobsGlowing::Sparkle() {
    while (!_blobsInOrder.empty()) {
        if (const Ref<Dotling2D>& blob = ListExtensions::RandomItem(_blobsInOrder)) blob->ShowRewardAnimation();
        co_await Seconds(0.05f);
    }
}

// The reward.

void XmasDotlingShowReward::Bind(Fields& fields) {
    FIELDS(_targetScene, _showDuration, _modal, _targetModalAlpha, _holder, _panel, _sticker, _navButtons, _btnsDelay,
           _sfxReveal, _voWelldone, _voReveal1, _state);
    ACTIONS(UE_OnHome, UE_OnReplay);
}

void XmasDotlingShowReward::OnEnable() {
    if (_modal) {
        _modal->gameObject().SetActive(true);
        _modal->SetAlpha(0);
        TweenAlpha(_modal->gameObject(), _targetModalAlpha, 0.3f).Ease(Ease::OutQuad);
    }
    // The parts lose their size and alpha before the holder is turned on, so none shows at full
    // size for a moment.
    for (const Ref<GameObject>& part : {_sticker, _panel}) {
        if (!part) continue;
        Events::SetAlpha(*part, 0);
        part->transform().SetLocalScale(0);
    }
    for (const Ref<GameObject>& button : _navButtons) {
        if (!button) continue;
        button->transform().SetLocalScale(Vec3(0));
        button->SetActive(true);
    }
    if (_holder) _holder->SetActive(true);
    // Called as the reward opens, so leaving early by a button does not skip it.
    if (Player::PlayerManager::HasInstance()) Player::PlayerManager::Instance()->SetXmas21();

    if (_panel) {
        _panel->SetActive(true);
        TweenAlpha(*_panel, 1, 0.21f).Ease(Ease::OutQuad);
        TweenScale(*_panel, 1, 0.3f).Ease(Ease::OutBack);
    }
    Events::PlaySFX(_sfxReveal);
    if (_sticker) {
        _sticker->SetActive(true);
        // The 0.3 second delay matches the panel's growth, so the sticker comes out on a panel
        // already at full size.
        TweenAlpha(*_sticker, 1, 0.21f).Delay(0.3f).Ease(Ease::OutQuad);
        TweenScale(*_sticker, 1, 0.3f).Delay(0.3f).Ease(Ease::OutBack);
    }
    for (int i = 0; i < int(_navButtons.size()); ++i) {
        // Buttons follow each other by 0.2 seconds: with the default delay the first three start
        // at 0.5, 0.7 and 0.9.
        if (const Ref<GameObject>& button = _navButtons[size_t(i)])
            TweenScale(*button, Vec3(1, 1, 0), 0.3f).Delay(float(i) * 0.2f + _btnsDelay).Ease(Ease::OutBack);
    }
    Events::PlayVO(
        _voWelldone,
        {this, [this] { TweenDelay(gameObject(), _showDuration, Callback<>(this, &XmasDotlingShowReward::Close)); }});
}

// Both tweens last 0.3 seconds, but only the scale carries MoveOn, so it is called once. Without a
// holder there is no tween to wait for.
void XmasDotlingShowReward::Close() {
    if (!_holder) {
        MoveOn();
        return;
    }
    TweenAlpha(*_holder, 0, 0.3f).Ease(Ease::OutQuad);
    TweenScale(*_holder, 0, 0.3f).Ease(Ease::OutQuad).OnComplete(Callback<>(this, [this] { MoveOn(); }));
}

void XmasDotlingShowReward::UE_OnHome() { Events::GoHome("XmasDotlingShowReward"); }

void XmasDotlingShowReward::UE_OnReplay() { Events::Replay(_targetScene, "XmasDotlingShowReward"); }

}  // namespace Xmas

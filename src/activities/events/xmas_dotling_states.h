#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/asset.h"
#include "engine/scene/state_machine.h"

class Camera;
class CanvasGroup;
class Image;

namespace Dotlings {
class Dotling2D;
}

namespace Hub {
class HelpController;
}

namespace Xmas {

using Dotlings::Dotling2D;
class TreeSlot;
class XmasDotlingManager;

/// A step of the Christmas hunt: it moves the scene's machine on to the next step when it is done.
class XmasState : public State {
protected:
    void OnWake() override;
    void MoveOn() const;

    Ref<StateMachine> _state;
};

/// The welcome: the lines that say what to do, the tune, and the cameras settling on the snowy village.
class XmasDotlingIntro : public XmasState {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float _nextStatDelay = 0;
    AssetReference _voIntro, _voInstruction01, _voInstruction02, _music;
    Ref<Camera> _camera, _cameraFar, _cameraMid, _cameraNear;
    float _transitionDuration = 1.5f, _transitionDelay = 0.5f;  // seconds
    Ease _transitionMoveEase = Ease::InOutQuad, _transitionSizeEase = Ease::InOutQuad;
};

/// The hunt: every blob pops in where it hides and, once tapped, flies to its place on the tree.
class XmasDotlingHunt : public XmasState {
public:
    void Bind(Fields& fields) override;

    void OnDotlingTap(Dotling2D& blob);
    /// Taps every blob at once; for trying the later steps.
    void DEV_COMPLETE();

    int Counted = 0;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupBlobs();
    /// The blob's place on the tree, or none when its number has no free place.
    Ref<TreeSlot> GetSlot(Dotling2D& blob);
    void MoveDotlingToTree(Dotling2D& blob, Ref<TreeSlot> slot);
    void MoveToTreeLayer(Ref<Dotling2D> blob);
    void OnUpdate() override;
    void ShowDragHint();
    void HideDragHint();

    Ref<XmasDotlingManager> _manager;
    float _blobScale = 0.5f, _blobOffsetY = 0, _blobMoveDuration = 1, _blobMoveDelay = 0.2f;
    uint32_t _treeLayer = 0;
    AssetReference _voDotlingTap, _voDotlingGiggle, _voDotlingAppearPop;
    Ref<Camera> _camForeground, _camMid;
    Ref<CanvasGroup> _canvasArrows;
    /// A hand that drags the village aside at the start, so that a child knows there is more of it to look at; it
    /// goes once the child drags, or after a while.
    Ref<::Hub::HelpController> _dragHint;
    Vec3 _dragHintOffset{-2, -1.2f, 0};  // world units from the middle of the view
    float _dragHintDelay = 1.5f, _dragHintSeconds = 9;
    bool m_hinting = false;
    float m_hintFromX = 0;
    bool DEV_ENABLED = false;
    int DEV_TARGET_COUNT = 3;
};

/// All are found: the cameras draw back to show the whole tree.
class XmasDotlingShowTree : public XmasState {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void MoveEnded();

    Ref<Camera> _camera, _cameraMid, _cameraNear;
    float _targetSizeCamMid = 7, _targetSizeCamNear = 7, _targetY = 2.5f;
    float _showDuration = 1, _transitionDuration = 1.5f, _transitionDelay = 0.2f;  // seconds
    Ease _transitionMoveEase = Ease::InOutQuad, _transitionSizeEase = Ease::InOutQuad;
    AssetReference _voFoundAll;
};

/// The blobs on the tree light up one by one and count themselves, cheer, and wish a merry Christmas.
class XmasDotlingBlobsGlowing : public XmasState {
public:
    void Bind(Fields& fields) override;

    const std::vector<Ref<Dotling2D>>& blobsInOrder() const { return _blobsInOrder; }

private:
    void OnEnable() override;
    Routine Count();
    Routine Sparkle();

    Ref<XmasDotlingManager> _manager;
    AssetReference _voWelldone, _blobsCheer, _blobsMerryXmas;
    float _blobCountDuration1 = 0.9f, _blobCountDuration2 = 0.7f;  // seconds
    std::vector<Ref<Dotling2D>> _blobsInOrder;
};

/// The reward: the event's sticker on a panel, with the ways home and round again.
class XmasDotlingShowReward : public XmasState {
public:
    void Bind(Fields& fields) override;

    void UE_OnHome();
    void UE_OnReplay();

private:
    void OnEnable() override;
    void Close();

    /// The name of this event's own scene.
    std::string _targetScene;
    float _showDuration = 30;  // seconds
    Ref<Image> _modal;
    float _targetModalAlpha = 0.6f;
    Ref<GameObject> _holder, _panel, _sticker;
    std::vector<Ref<GameObject>> _navButtons;
    float _btnsDelay = 0.5f;  // seconds
    AssetReference _sfxReveal, _voWelldone, _voReveal1;
};

}  // namespace Xmas

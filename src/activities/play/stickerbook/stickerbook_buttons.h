#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class CharacterGameAsset;
class CharacterRewardItem;
class Image;
class OutlineImage;
class Sprite;

/// A friend's tile on a level's page: the friend's picture, grey until the child has met them, with a star while
/// they are new to the book. Tapped, it opens the friend's own page.
class StickerbookTallycubeButton : public Component, public IPointerClick, public IPointerDown, public IPointerUp {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Init(Shared<CharacterGameAsset> asset, const AssetReference& click, const AssetReference& isNew);
    void Show(float delay);
    void Hide();
    void SetInteractable(bool interactable) { m_isEnabled = interactable; }
    bool interactable() const { return m_isEnabled; }

    int Number() const;
    bool isUnlocked() const { return m_isUnlocked; }
    bool isNew() const { return m_isNew; }
    const Shared<CharacterGameAsset>& asset() const { return m_characterGameAsset; }

    Event<Shared<CharacterGameAsset>> EVENT_CLICK;
    Event<Ref<StickerbookTallycubeButton>> EVENT_LOADED;

    Ref<OutlineImage> m_outlineImage;
    Ref<Image> m_newStar;

private:
    void OnDisable() override;
    void CheckUnlocked();
    void Pulse();
    void SchedulePulse(float minimum, float maximum);

    Shared<CharacterGameAsset> m_characterGameAsset;
    AssetReference m_clickSfxAssetReference, m_newSfxAssetReference;
    bool m_isEnabled = true, m_isUnlocked = false, m_isNew = false;
    float m_defaultScale = 1, m_selectedScale = 0.9f;
};

/// One sticker's place on a friend's page: the sticker, grey until it is won, with a star on the first visit after.
class StickerbookStickerButton : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Init(int number, CharacterRewardItem* item, Shared<Sprite> picture, const AssetReference& isNew);
    void Show(float delay);
    void Hide();

    bool initialised() const { return m_initalised; }
    bool isUnlocked() const { return m_isUnlocked; }
    bool isNew() const { return m_isNew; }
    const std::string& key() const { return m_key; }

    Ref<OutlineImage> m_outlineImage;
    Ref<Image> m_newStar;
    AssetReference m_sfxClick;

private:
    void OnWake() override;
    void OnDestroy() override;
    void HideNow();

    std::string m_tallycubeID, m_key;
    float m_defaultScale = 1, m_selectedScale = 0.9f;
    bool m_isUnlocked = false, m_isNew = false, m_initalised = false;
    CharacterRewardItem* m_rewardItem = nullptr;
    AssetReference m_sfxNewAssetReference;
    Handle<Sprite> m_lockedPicture;
};

/// The balloon that carries a friend's numeral on their page.
class StickerbookBalloonButton : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(int number, const std::vector<Shared<Sprite>>& pictures);
    void Show(float delay);
    void Hide();
    bool initialised() const { return m_initalised; }

    Ref<GameObject> m_container;
    std::vector<Ref<Image>> m_balloonImages;

private:
    void OnWake() override;
    void OnDestroy() override;

    std::string m_tallycubeID;
    bool m_initalised = false;
};

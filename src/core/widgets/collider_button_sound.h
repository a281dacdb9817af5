#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

/// Plays an effect when the collider it sits on is tapped; the scene binds the tap to `UE_Play`.
class ColliderButtonSound : public Component {
public:
    void Bind(Fields& fields) override;

    void UE_Play();

    AssetReference _sfx;
};

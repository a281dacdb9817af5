#pragma once

#include "engine/render/sprite_renderer.h"

/// Switches an outline and a grey-scale look on the sprite renderer beside it, through a material of its own.
class OutlineSprite : public Component {
public:
    static constexpr const char* c_materialName = "OutlineSpriteMaterial";

    void Bind(Fields& fields) override;

    void desaturate(bool desaturated);
    void outline(bool outline);
    Ref<SpriteRenderer> spriteRenderer();
    Shared<Sprite> sprite();
    void SetSprite(Shared<Sprite> sprite);

private:
    void OnWake() override;
    void Apply();

    bool m_desaturated = false;
    bool m_outline = false;
    Ref<SpriteRenderer> m_spriteRenderer;
    bool m_hasMaterial = false;
};

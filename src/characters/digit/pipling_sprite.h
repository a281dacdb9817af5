#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

/// The number a character shows above its head, turned to face the viewer. It shows the digits in one, two or three
/// slots, or, with no digit pictures given, as text on its text renderer.
class PiplingSprite : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows `tallycubeId`; hides itself for 0 or less.
    void Init(int tallycubeId);

    Ref<SpriteRenderer> _digitSingle, _digitDouble01, _digitDouble02, _digitTriple01, _digitTriple02, _digitTriple03;
    /// Indexed by digit.
    std::vector<Shared<Sprite>> numbers;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void Show(const std::vector<Ref<SpriteRenderer>>& slots, const std::vector<int>& digits);

    int _tallycubeId = 0;
};

#pragma once

#include <string>

#include "engine/engine.h"

class CharacterGameAsset;
class Image;
class Sprite;
class Text;

/// One card of the equation row. It waits unseen until it is revealed, then grows into place; a mirrored card stays
/// mirrored.
class QuizUIEquationCard : public Component {
public:
    void Bind(Fields& fields) override;

    virtual void Setup(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose);
    virtual void Setup(const Shared<Sprite>& sprite);
    virtual void Setup(const std::string& text);

    void Show(float delay);
    void ForceHide();
    void Flip();

    bool flipped() const { return m_flipped; }

    Ref<GameObject> m_innerContent;

protected:
    void OnDestroy() override;
    /// Keeps the card unseen until it is revealed.
    void Conceal();

private:
    bool m_flipped = false;
};

/// A character with its number above it.
class QuizUIEquationCardTallycube : public QuizUIEquationCard {
public:
    void Bind(Fields& fields) override;
    void Setup(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose) override;
    using QuizUIEquationCard::Setup;

    Ref<Image> m_tallycube;
    Ref<Text> m_value;

private:
    int m_setupCount = 0;
};

/// A numeral.
class QuizUIEquationCardPipling : public QuizUIEquationCard {
public:
    void Bind(Fields& fields) override;
    void Setup(const std::string& text) override;
    using QuizUIEquationCard::Setup;

    Ref<Text> m_value;
};

/// A picture named by a word of the equation.
class QuizUIEquationCardSprite : public QuizUIEquationCard {
public:
    void Bind(Fields& fields) override;
    void Setup(const Shared<Sprite>& sprite) override;
    using QuizUIEquationCard::Setup;

    Ref<Image> m_image;
};

/// An operator, a mark or a one-letter word.
class QuizUIEquationCardSymbol : public QuizUIEquationCard {
public:
    void Bind(Fields& fields) override;
    void Setup(const std::string& text) override;
    using QuizUIEquationCard::Setup;

    Ref<Text> m_symbol;
};

#pragma once

#include <vector>

#include "engine/engine.h"

class Image;
class ParticleSystem;

/// One star of the quiz's board: it lights up, pulses and sparkles when it is won, and stays lit.
class QuizUIStar : public Component {
public:
    void Bind(Fields& fields) override;
    void Award();
    bool awarded() const { return m_awarded; }

    Ref<GameObject> m_star;
    Ref<Image> m_highlight;
    Ref<ParticleSystem> m_particles;

private:
    void OnWake() override;
    void OnDestroy() override;

    bool m_awarded = false;
};

/// The row of stars, one for each question, that slides down after a right answer, lights the next star and slides
/// away again. A quiz shorter than the row hides the surplus stars and narrows the board to fit.
class QuizUIStarBoard : public Component {
public:
    void Bind(Fields& fields) override;

    Event<> EVENT_Complete;

    void Setup(int count);
    void ShowAndAward(int award);
    void Hide();
    void TestShow();
    void TestHide();

    std::vector<Ref<QuizUIStar>> m_stars;
    Ref<GameObject> m_starContainer, m_outerBackground, m_innerBackground;
    /// Anchored y, canvas units.
    float m_showYPosition = -20, m_hideYPosition = 260;
    AssetReference m_sfxSparkleAssetReference, m_sfxSwooshAssetReference;

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine Resize();
    void AwardStar();
    void SetY(float y);

    int m_starAwardIndex = 0;
    float m_starsMaxWidth = 0;
};

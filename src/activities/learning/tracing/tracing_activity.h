#pragma once

#include <vector>

#include "engine/engine.h"

class CharacterGameAsset;
class ParticleSystem;
class SpriteRenderer;
class StateMachine;
class TraceObjectConfig;
class TracingNumberContainer;
class TracingTallycube;
namespace Tc {
class RainbowWellDone;
}

/// The tracing scene's controller: it binds the numerals to the row, covers the scene until it is ready, and moves
/// the scene's state machine from state to state by name.
class TracingActivity : public Component {
public:
    void Bind(Fields& fields) override;

    void ContinueToMeetLast();
    void ContinueToMeetCombine();
    void ContinueToMeetNew();
    void ContinueToMeetTap();
    void ContinueToTraceIntro();
    void ContinueToTraceTutorial();
    void ContinueToTraceReset();
    void ContinueToTraceInteraction();
    void ContinueToTraceComplete();
    void ContinueToReward();
    /// For the back button: leaves the activity, to where it was launched from.
    void BackToMenu();
    /// After the reward: back to where it was launched from, as a game played to its end.
    void Finished();
    /// The character says its line on how its numeral is written, when it has one.
    void PlayWritingRhyme();

    /// The spoken name of a number.
    static AssetReference GetNumber(int num);

    const std::vector<Shared<TraceObjectConfig>>& traceConfigs() const { return m_traceConfigs; }
    int tallycubeID() const { return m_tallycubeID; }
    /// The number it is built from, or -1 when it is met directly.
    int initialTallycubeID() const { return m_initialTallycubeID; }

    Ref<StateMachine> m_stateMachine;
    Ref<GameObject> m_overlayImage;
    Ref<GameObject> m_tracingContainer;
    Ref<TracingNumberContainer> m_numberContainer;
    Ref<TracingTallycube> m_targetTallycube, m_draggableTallycube;
    Ref<ParticleSystem> m_followingParticles;
    Ref<SpriteRenderer> m_feather;
    Ref<Tc::RainbowWellDone> m_reward;
    /// The number met and traced, and its numerals in writing order: the launch record's when there is one, else
    /// these as the scene gives them.
    int m_tallycubeID = 1;
    int m_initialTallycubeID = -1;
    std::vector<Shared<TraceObjectConfig>> m_traceConfigs;
    /// The character's content asset, whose stickers the reward offers.
    AssetReference m_tallycube;
    /// The scene that the back button goes to.
    std::string m_menuScene = "hub_main_menu";

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Load();
    void ChangeState(std::string_view name);
    void UnlockCharacters() const;
    void TakeLaunchRecord();

    Shared<CharacterGameAsset> m_tallycubeAsset;
};

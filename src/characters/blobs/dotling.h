#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// The round 3D blob of the counting games. A blob that stands for one unit of a number takes the colour that unit
/// has on the cube character of that number: of twenty-three's blobs, twenty wear twenty's colours and three wear
/// three's.
class Dotling : public Component {
public:
    void Bind(Fields& fields) override;

    /// Its number, and its place in that number counted from 1 (0 for a blob on its own).
    void SetValue(int value, int index);
    void Build() { SetValue(m_value, m_index); }
    /// Says a number in one syllable or two, bouncing as it counts; a text that is no number logs and does nothing.
    void Speak(const std::string& number, float delay);
    void Count(float delay);
    void Pickup();
    void PopInAndSpeak();
    void PopIn();
    void Hide();
    void Still();
    void Drop();
    void Reset();
    void HideLips();
    static Color Darken(Color colour, float amount);

    void TriggerSpeakSingle();
    void TriggerSpeakDouble();
    void TriggerCount();

    Color bodyColor() const { return m_body; }
    Color eyelidColor() const { return m_eyelid; }
    Color lipsColor() const { return m_lips; }

    int m_value = 1, m_index = 0;
    Ref<GameObject> m_modelTransform;
    Ref<Animator> m_movementAnimator, m_speechAnimator;
    Ref<MeshRenderer> m_bodyMeshRenderer, m_lipsMeshRenderer;
    std::vector<Ref<MeshRenderer>> m_eyeMeshRenderers;

private:
    void OnWake() override;
    /// A model of its own, for a blob whose template brings none.
    void GrowModel();
    void OnEnable() override;
    void UnitColouring(int n, int k);
    void TensColouring(int m, int row, bool special);
    void Apply();
    void Fire(Ref<Animator>& animator, const char* trigger);

    Color m_body{1, 1, 1, 1}, m_eyelid{1, 1, 1, 1}, m_lips{1, 1, 1, 0};
};

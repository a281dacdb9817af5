#pragma once

#include <memory>

#include "engine/scene/component.h"

class MouthShapes;

/// A character's face: eyes that blink now and then, brows, a mouth and cheeks, grown when it is given its character.
/// No two neighbours in the count look alike: the eyes, brows, mouth and cheeks follow the number.
class TallycubeFace : public Component {
public:
    void Bind(Fields& fields) override;

    /// 0 for a face on one cube, 1 for a wide or two-row face, 2 for a big one.
    int size = 0;

    /// Grows the face of this character; once.
    void Grow(int tallycubeId);
    /// Shuts the eyes for a moment.
    void Blink();
    bool blinking() const { return m_blinkLeft > 0; }
    /// Opens and shuts the mouth for as long as a line is being said.
    void SetTalking(bool talking);
    /// Talks with the shapes of the line just begun, from its first moment; without them the mouth just chatters.
    void Speak(std::shared_ptr<const MouthShapes> shapes);
    /// How open the talking mouth is now, 0 shut to 1 wide.
    float mouthOpenness() const { return m_openness; }
    bool talking() const { return m_talking; }
    const std::vector<Ref<GameObject>>& eyes() const { return m_eyes; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Squash(float openness);
    float Openness() const;

    std::vector<Ref<GameObject>> m_eyes;
    Ref<GameObject> m_restingMouth, m_talkingMouth;
    bool m_talking = false;
    float m_talkTime = 0, m_openness = 0;
    std::shared_ptr<const MouthShapes> m_shapes;
    float m_untilBlink = 3, m_blinkLeft = 0;
};

#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Sprite;

/// The older rig's parts and bone paths, copied once into class-wide values when it wakes, and its faces for
/// characters 1 to 10.
class BodyPartHelper : public Component {
public:
    void Bind(Fields& fields) override;

    /// Face 0 (small head), 1 (medium) or 2 (large) of character 1 to 10; none for others.
    static Shared<Template> GetFace(int tallycubeId, int size);

    Shared<Template> targetCube, cube, body, bodyLongArms, bodyEight, shadow, pipling;
    float bodyYOffset = 0;
    std::string hipsPath, spinePath, chestPath, armLeftPath, armRightPath, handLeftPath, handRightPath, legUpLeftPath,
        legUpRightPath, legLeftPath, legRightPath, footLeftPath, footRightPath;
    std::array<std::vector<Shared<Template>>, 10> faces;

    static inline std::string HIPS_PATH, SPINE_PATH, CHEST_PATH, ARM_LEFT_PATH, ARM_RIGHT_PATH, LEG_LEFT_PATH,
        LEG_RIGHT_PATH;

private:
    void OnWake() override { Share(); }
    void OnEnable() override { Share(); }
    void Share();

    static inline std::array<std::vector<Shared<Template>>, 10> s_faces;
    bool m_shared = false;
};

/// One limb of the eight-limbed rig: its mesh and its bone.
struct EightLimb {
    Ref<GameObject> Mesh, Bone;
    void Bind(Fields& fields);
};

/// The older eight-limbed rig: up to four pairs of legs and three pairs of arms, shown as many as a shape needs and
/// handed out one by one.
class EightBody : public Component {
public:
    void Bind(Fields& fields) override;

    void HideAll();
    /// 1 to 4 show that many pairs of legs; 5 to 7 one to three pairs of arms.
    void Show(int count);
    EightLimb* GetLegLeft();
    EightLimb* GetLegRight();
    EightLimb* GetArmLeft();
    EightLimb* GetArmRight();
    /// Hides every limb not handed out.
    void HideRemaining();

    std::vector<EightLimb> LegsLefts, LegsRights, ArmsLefts, ArmsRights;
    std::vector<Ref<GameObject>> Spines;

private:
    void OnWake() override { m_legLeft = m_legRight = m_armLeft = m_armRight = 0; }
    static EightLimb* Next(std::vector<EightLimb>& limbs, size_t& handedOut);

    size_t m_legLeft = 0, m_legRight = 0, m_armLeft = 0, m_armRight = 0;
};

/// Nudges an older rig's bones by configured offsets once it has started.
class BodyAnimationOffsets : public Component {
public:
    void Bind(Fields& fields) override;

    Vec3 hipsOffset{0}, spineOffset{0}, chestOffset{0}, LegLeftOffset{0}, LegRightOffset{0}, ArmLeftOffset{0},
        ArmRightOffset{0};

private:
    void OnStart() override;
};

/// Picks the outline square of a grid cell by which of its sides are open.
class GhostSpriteHelper : public Component {
public:
    void Bind(Fields& fields) override;

    Shared<Sprite> GetSprite(const std::vector<std::vector<bool>>& grid, int row, int col, int rows, int cols) const;

    Shared<Sprite> squareTBLR, squareNone, squareTBL, squareTBR, squareTRL, squareBRL, squareTR, squareTL, squareBR,
        squareBL, squareTB, squareRL, squareT, squareB, squareR, squareL;
    std::vector<Color> colorTargets;
};

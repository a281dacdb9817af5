/*
 * Supports the older character rig with shared bone paths and face templates, limbs given out from
 * a pool, bone offsets and outline sprites. BodyPartHelper copies its configured values into
 * class-wide ones, which GetFace and BodyAnimationOffsets then read, so a helper must have woken
 * or been enabled before either is used. EightBody keeps one counter per limb list; the getters
 * advance it and HideRemaining reads it, so limbs are requested first and the rest hidden
 * afterwards.
 */
#include "characters/older/older_rig.h"

#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

void BodyPartHelper::Bind(Fields& fields) {
    FIELDS(targetCube, cube, body, bodyLongArms, bodyEight, shadow, pipling, bodyYOffset, hipsPath, spinePath,
           chestPath, armLeftPath, armRightPath, handLeftPath, handRightPath);
    FIELDS(legUpLeftPath, legUpRightPath, legLeftPath, legRightPath, footLeftPath, footRightPath, faces);
}

// The guard belongs to the instance, so waking and then being enabled copies once, but a second
// helper overwrites the values of the first. Fields changed after the copy do not reach the
// class-wide values.
void BodyPartHelper::Share() {
    if (m_shared) return;
    m_shared = true;
    HIPS_PATH = hipsPath;
    SPINE_PATH = spinePath;
    CHEST_PATH = chestPath;
    ARM_LEFT_PATH = armLeftPath;
    ARM_RIGHT_PATH = armRightPath;
    LEG_LEFT_PATH = legLeftPath;
    LEG_RIGHT_PATH = legRightPath;
    s_faces = faces;
}

Shared<Template> BodyPartHelper::GetFace(int tallycubeId, int size) {
    if (tallycubeId < 1 || tallycubeId > 10) {
        Log::Error("Did not find a face, tallycubeId={}", tallycubeId);
        return nullptr;
    }
    const auto& list = s_faces[size_t(tallycubeId - 1)];
    // Sizes other than 1 and 2 use face 0. A list too short for the index gives null, as does a
    // call before Share has filled the lists.
    const size_t index = size == 1 ? 1 : size == 2 ? 2 : 0;
    return index < list.size() ? list[index] : nullptr;
}

void EightLimb::Bind(Fields& fields) { FIELDS(Mesh, Bone); }

void EightBody::Bind(Fields& fields) { FIELDS(LegsLefts, LegsRights, ArmsLefts, ArmsRights, Spines); }

void EightBody::HideAll() {
    for (auto* limbs : {&LegsLefts, &LegsRights, &ArmsLefts, &ArmsRights}) {
        for (auto& limb : *limbs) {
            if (limb.Mesh) limb.Mesh->SetActive(false);
        }
    }
}

void EightBody::Show(int count) {
    HideAll();
    const bool legs = count <= 4;
    // A count of 3 shows three pairs of legs, and 6 shows 6 - 4 = 2 pairs of arms; zero or less
    // leaves everything hidden. The loop also stops at the end of each list, so a larger count
    // shows what exists.
    const size_t pairs = size_t(std::max(legs ? count : count - 4, 0));
    for (auto* limbs : legs ? std::array{&LegsLefts, &LegsRights} : std::array{&ArmsLefts, &ArmsRights}) {
        for (size_t i = 0; i < pairs && i < limbs->size(); ++i) {
            if ((*limbs)[i].Mesh) (*limbs)[i].Mesh->SetActive(true);
        }
    }
}

// Gives each limb out once and returns null when the list is used up. The pointer leads into the
// vector, so the list must not be resized while a caller holds it.
EightLimb* EightBody::Next(std::vector<EightLimb>& limbs, size_t& handedOut) {
    return handedOut < limbs.size() ? &limbs[handedOut++] : nullptr;
}

EightLimb* EightBody::GetLegLeft() {
    if (EightLimb* limb = Next(LegsLefts, m_legLeft)) return limb;
    // the left legs are used up: borrow a right one while fewer of those went out
    if (m_legRight < m_legLeft) {
        if (EightLimb* limb = Next(LegsRights, m_legRight)) return limb;
    }
    // With four limbs a side and only left legs requested, calls 5 to 8 borrow the right ones, and
    // call 9 gets the first left leg again. Borrowing advances the right counter, so GetLegRight
    // cannot give out a borrowed leg a second time.
    return LegsLefts.empty() ? nullptr : &LegsLefts.front();
}
EightLimb* EightBody::GetLegRight() { return Next(LegsRights, m_legRight); }
EightLimb* EightBody::GetArmLeft() { return Next(ArmsLefts, m_armLeft); }
EightLimb* EightBody::GetArmRight() { return Next(ArmsRights, m_armRight); }

void EightBody::HideRemaining() {
    const std::pair<std::vector<EightLimb>*, size_t> lists[] = {
        {&LegsLefts, m_legLeft}, {&LegsRights, m_legRight}, {&ArmsLefts, m_armLeft}, {&ArmsRights, m_armRight}};
    for (const auto& [limbs, used] : lists) {
        // Limbs are given out from the front, so the counter is also the index of the first unused
        // one. Call this after the last getter, or a limb taken later may have its mesh hidden.
        for (size_t i = used; i < limbs->size(); ++i) {
            if ((*limbs)[i].Mesh) (*limbs)[i].Mesh->SetActive(false);
        }
    }
}

void BodyAnimationOffsets::Bind(Fields& fields) {
    FIELDS(hipsOffset, spineOffset, chestOffset, LegLeftOffset, LegRightOffset, ArmLeftOffset, ArmRightOffset);
}

void BodyAnimationOffsets::OnStart() {
    const struct {
        const std::string& path;
        Vec3 offset;
        const char* missing;
    } bones[] = {{BodyPartHelper::HIPS_PATH, hipsOffset, "No Hips"},
                 {BodyPartHelper::LEG_LEFT_PATH, LegLeftOffset, "No leftLeg"},
                 {BodyPartHelper::LEG_RIGHT_PATH, LegRightOffset, "No rightLeg"},
                 {BodyPartHelper::SPINE_PATH, spineOffset, "No spine"},
                 {BodyPartHelper::CHEST_PATH, chestOffset, "No chest"},
                 {BodyPartHelper::ARM_LEFT_PATH, ArmLeftOffset, "No leftArm"},
                 {BodyPartHelper::ARM_RIGHT_PATH, ArmRightOffset, "No rightArm"}};
    for (const auto& [path, offset, missing] : bones) {
        const auto bone = path.empty() ? Ref<GameObject>() : gameObject().Find(path);
        // A path still empty or a bone not found costs only that bone its offset; the others are
        // still moved.
        if (!bone) {
            Log::Warning("{}", missing);
            continue;
        }
        // The offset is added to the bone's current position, so running this twice would shift
        // the bone twice.
        bone->transform().SetLocalPosition(bone->transform().localPosition() + offset);
    }
}

void GhostSpriteHelper::Bind(Fields& fields) {
    FIELDS(squareTBLR, squareNone, squareTBL, squareTBR, squareTRL, squareBRL, squareTR, squareTL, squareBR, squareBL,
           squareTB, squareRL, squareT, squareB, squareR, squareL, colorTargets);
}

Shared<Sprite> GhostSpriteHelper::GetSprite(const std::vector<std::vector<bool>>& grid, int row, int col, int rows,
                                            int cols) const {
    // A side is open when its neighbour is empty or lies outside the given size or the grid
    // itself, so cells on the border get an outline.
    const auto open = [&](int r, int c) {
        return r < 0 || r >= rows || c < 0 || c >= cols || size_t(r) >= grid.size() ||
               size_t(c) >= grid[size_t(r)].size() || !grid[size_t(r)][size_t(c)];
    };
    const bool t = open(row - 1, col), b = open(row + 1, col), l = open(row, col - 1), r = open(row, col + 1);
    // The table below must keep this bit order. The top left cell of a full 2 by 2 grid is open
    // above and to the left, so its key is 8 + 2 = 10, which is squareTL.
    const int key = (t ? 8 : 0) | (b ? 4 : 0) | (l ? 2 : 0) | (r ? 1 : 0);
    const Shared<Sprite>* byKey[16] = {&squareNone, &squareR,   &squareL,   &squareRL,  &squareB,  &squareBR,
                                       &squareBL,   &squareBRL, &squareT,   &squareTR,  &squareTL, &squareTRL,
                                       &squareTB,   &squareTBR, &squareTBL, &squareTBLR};
    return *byKey[key];
}

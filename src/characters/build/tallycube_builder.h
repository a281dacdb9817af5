#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "characters/build/character_build_helper.h"
#include "characters/shapes/tallycube_loader.h"
#include "engine/content/handle.h"

class Animator;
class TallycubeCube;

/// Turns one shape map into a figure under a character's object: cubes, glass, rig, face, digit, shadow and
/// accessories, and keeps the cubes riding on the rig's hips and the limbs on their cubes.
class TallycubeBuilder : public Object {
public:
    /// A rig bone that follows the cube it hangs from.
    struct TallycubeLimbOffset {
        Ref<GameObject> Limb, Cube;
        /// The map cell it came from.
        Vec3 MapPosition{0, 0, 0};
        Vec3 Offset{0, 0, 0};
        Vec3 OffsetScaled{0, 0, 0};
    };

    static constexpr Vec3 BODY_POS_OFFSET{0, -0.65f, 0};

    /// Raised once a build has finished, accessories included.
    Event<> Event_Complete;

    void Build(GameObject& gameObject, Shared<CharacterBuildHelper> buildData, int tallycubeId,
               ZivavevuviMap::ShapeType shapeType, bool createGlass, float scale, bool loadSingleShape = false);
    void Build(GameObject& gameObject, Shared<CharacterBuildHelper> buildData, int tallycubeId, int shapeId,
               bool createGlass, float scale, bool loadSingleShape = false);
    /// The cubes ride on the animated hips and the limbs stay on their cubes; once a frame, after animation.
    void UpdateBodyAndLimbPositions(bool forceScale = false);
    /// Lets go of the rig, the face and the loader, so that nothing still loading reaches this builder.
    void Destroy();
    /// Builds the current shape again from the maps already loaded; the argument is not read.
    void ChangeShape(int shapeId);

    bool IsReady() const { return m_isReady; }
    int TotalMaps() const { return int(m_maps.size()); }
    /// Bottom row first, left to right.
    const std::vector<Ref<TallycubeCube>>& Cubes() const { return m_cubes; }
    const std::vector<Ref<TallycubeCube>>& blocks() const { return m_cubes; }
    const std::vector<Ref<GameObject>>& emptyCubes() const { return m_emptyCubes; }
    const std::vector<TallycubeLimbOffset>& limbOffsets() const { return m_limbOffsets; }
    Ref<GameObject> Face() const { return m_face; }
    /// "Root (Controlled by body animation)", which holds the cubes.
    Ref<GameObject> body() const { return m_containerRoot; }
    Ref<GameObject> cubeHolder() const { return m_containerCubes; }
    Ref<GameObject> limbs() const { return m_body; }
    Ref<GameObject> shadow() const { return m_shadow; }
    Ref<GameObject> pipling() const { return m_pipling; }
    /// The hats placed on the top row, if the character wears one.
    const std::vector<Ref<GameObject>>& hats() const { return m_hats; }
    Ref<Animator> bodyAnimator() const { return m_bodyAnimator; }
    /// The collider's size: the cubes' box (or the glass box) and a cube's margin.
    Vec3 size() const { return m_size; }
    int shapeId() const { return m_shapeId; }

    ~TallycubeBuilder() override;

private:
    void OnLoadComplete(const std::vector<ZivavevuviMap>& maps);
    void OnLoadFailed(int tallycubeId, int shapeIndex);
    int FindId(ZivavevuviMap::ShapeType type) const;

    void BuildTallycube(int shapeIndex);
    void SetupHeirachy();
    void CreateCubes();
    void CreateGlass();
    void LoadBody();
    void OnBodyLoaded(Ref<GameObject> rig);
    void ColoriseLimbs();
    bool AddLegs();
    bool AddArms();
    bool AddArmsEight();
    bool AddLegsEight();
    Ref<TallycubeCube> CubeAt(Vec2i cell) const;
    void CreateFace();
    void OnFaceLoaded(Shared<CharacterFacePropData> faces);
    void CreatePipling();
    void CreateCollider();
    void CreateShadow();
    void AddSpecials();
    void Finish();

    /// Accessory steps run one after another, each when the one before has its content in place.
    using Step = std::function<void(std::function<void()> next)>;
    void RunSteps(std::vector<Step> steps);
    void RunNextStep();
    Step PlaceOnBone(std::string path, AssetReference item);
    std::vector<Step> PlaceOnMarkedCubes(const AssetReference& item, bool hats);
    Step PlaceOnFirstMarkedCube(AssetReference item);
    /// Paints a limb of the rig; a rainbow's colours go one to each limb it is put on.
    Step PaintLimb(AssetReference paint, std::string path);
    /// Pictures on the marked cubes' fronts: by mark number, or the first picture for every mark.
    std::vector<Step> PutMarks(const std::vector<AssetReference>& sprites, float scale, bool byMark);
    /// A copy of `item` under `parent`, added to `made` if given.
    void PlaceCopy(const AssetReference& item, Node parent, std::optional<Vec3> position, std::function<void()> next,
                   float scale = 1, std::vector<Ref<GameObject>>* made = nullptr);
    Ref<GameObject> Bone(const std::string& path) const;

    const ZivavevuviMap& map() const { return m_maps[size_t(m_shapeId)]; }
    int number() const { return map().TallycubeNumber; }

    std::unique_ptr<TallycubeLoader> m_loader;
    Shared<CharacterBuildHelper> m_buildHelper;
    Ref<GameObject> m_gameObject, m_holder, m_containerRoot, m_containerCubes, m_body, m_face, m_shadow, m_boneHip,
        m_pipling;
    std::vector<Ref<GameObject>> m_hats;
    Ref<Animator> m_bodyAnimator;
    std::vector<TallycubeLimbOffset> m_limbOffsets;
    Handle<CharacterFacePropData> m_facePropHandle;
    InstanceHandle m_bodyHandle;
    std::vector<InstanceHandle> m_itemHandles;
    std::vector<Step> m_steps;
    size_t m_nextStep = 0, m_paintsUsed = 0;

    ZivavevuviMap::ShapeType m_shapeType = ZivavevuviMap::ShapeType::None;
    int m_shapeId = -1, m_tallycubeId = 0;
    bool m_createGlass = false, m_createdEmptyTiles = false, m_isReady = false;
    Vec3 m_scaleVector{1, 1, 1}, m_size{0, 0, 0};
    std::vector<ZivavevuviMap> m_maps;
    std::vector<Ref<TallycubeCube>> m_cubes;
    std::vector<Ref<GameObject>> m_emptyCubes;
};

/*
 * Builds a cube figure in stages, some of which wait for content to load. A Build call loads the
 * character's maps, or reuses them for another shape; the chosen map then gives cubes and optional
 * glass, a limb rig, a face, a digit, a collider and a shadow, and finally accessories as a queue
 * of steps. The stages share members such as m_cubes, m_body and m_limbOffsets, so their order
 * matters. The figure hangs under an inactive holder, which Finish switches on before it raises
 * Event_Complete; a failed map load or a missing limb cube ends the build before that point.
 */
#include "characters/build/tallycube_builder.h"

#include "characters/accessories/limb_paint.h"
#include "characters/cubes/tint_all.h"

#include "characters/cubes/cube_parts.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/digit/pipling_sprite.h"
#include "characters/face/tallycube_face.h"
#include "characters/rig/tallycube_rig.h"
#include "characters/tallycube_globals.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"

namespace {

// Decides the rig, the animator controller, the hip path and the way limbs are placed. These
// choices have to agree, because each rig is searched by its own joint names.
bool IsEight(int number) { return number == 8 || number == 80; }

/// How far below the middle of its cube a shoulder sits, in cubes.
constexpr float kShoulderDrop = 0.05f;
/// How far below its old joint the eight-limbed rig's shoulder stands, in cubes.
constexpr float kEightShoulder = 0.35f;

void ClearChildren(GameObject& object) {
    for (const auto& child : object.children()) DestroyNow(child);
}

// A container kept from an earlier shape is moved under the new parent and emptied, so cubes of
// the old shape do not mix with the new ones.
Ref<GameObject> Container(Ref<GameObject> existing, const char* name, GameObject& parent) {
    if (!existing) return GameObject::Create(name, parent);
    existing->SetParent(parent);
    ClearChildren(*existing);
    return existing;
}

// A tagged body prop keeps its own colour, but the walk still goes on into its children, which are
// tinted unless they carry the tag themselves.
void TintLimbs(GameObject& object, Color color) {
    if (object.tag != EnumName(TallycubeGlobals::Tags::BLOCK_BODY_PROP)) {
        for (const auto& component : object.components()) {
            if (auto* tint = dynamic_cast<ITintable*>(component.get())) tint->SetColor(color);
        }
    }
    for (const auto& child : object.childList()) TintLimbs(*child, color);
}

}  // namespace

// Destroy detaches the loader's events, so that the loader cannot call back into a builder that is
// gone.
TallycubeBuilder::~TallycubeBuilder() { Destroy(); }

// Passes -1 as the index because the position of a hero or default shape is unknown until the maps
// are loaded; OnLoadComplete then looks it up from m_shapeType.
void TallycubeBuilder::Build(GameObject& gameObject, Shared<CharacterBuildHelper> buildData, int tallycubeId,
                             ZivavevuviMap::ShapeType shapeType, bool createGlass, float scale, bool loadSingleShape) {
    m_shapeType = shapeType;
    Build(gameObject, std::move(buildData), tallycubeId, -1, createGlass, scale, loadSingleShape);
}

void TallycubeBuilder::Build(GameObject& gameObject, Shared<CharacterBuildHelper> buildData, int tallycubeId,
                             int shapeId, bool createGlass, float scale, bool loadSingleShape) {
    // Stored before any check or load, since the later stages run from callbacks and read their
    // arguments from these members.
    m_gameObject = gameObject;
    m_buildHelper = std::move(buildData);
    m_createGlass = createGlass;
    m_scaleVector = Vec3(scale);
    gameObject.transform().SetLocalScale(m_scaleVector);
    if (!m_buildHelper) {
        Log::Error("[TallycubeBuilder] No build asset was given for character {}.", tallycubeId);
        return;
    }
    // For the same character the maps already in m_maps are used again: the current shape needs no
    // work, and another index is built without a load, provided it lies inside the list.
    if (tallycubeId == m_tallycubeId) {
        if (shapeId == m_shapeId) return;
        if (shapeId < 0 || size_t(shapeId) >= m_maps.size()) {
            Log::Error(
                "[TaallycuubeBuilder] There is a problem with the '_maps' when changing the shape. "
                "_maps.Count={}, _shapeId={}",
                m_maps.size(), shapeId);
            return;
        }
        BuildTallycube(shapeId);
        return;
    }
    m_tallycubeId = tallycubeId;
    m_shapeId = shapeId;
    if (m_loader) m_loader->Event_Complete.RemoveAll(this);
    m_loader = std::make_unique<TallycubeLoader>();
    // Both handlers are attached before Load is called, so a result that arrives during the call
    // is not missed.
    m_loader->Event_Complete.Add(this, &TallycubeBuilder::OnLoadComplete);
    m_loader->Event_Failed.Add(this, &TallycubeBuilder::OnLoadFailed);
    m_loader->Load(tallycubeId, loadSingleShape);
}

// Detaches from the loader first, then keeps a copy of the maps, because later shape changes for
// this character index into m_maps without loading again.
void TallycubeBuilder::OnLoadComplete(const std::vector<ZivavevuviMap>& maps) {
    m_loader->Event_Complete.RemoveAll(this);
    m_loader->Event_Failed.RemoveAll(this);
    m_maps = maps;
    if (m_shapeType != ZivavevuviMap::ShapeType::None) m_shapeId = FindId(m_shapeType);
    // Also catches the -1 that stands for a shape not found or not chosen; nothing is built then.
    if (m_shapeId < 0 || size_t(m_shapeId) >= m_maps.size()) return;
    BuildTallycube(m_shapeId);
}

void TallycubeBuilder::OnLoadFailed(int tallycubeId, int shapeIndex) {
    m_loader->Event_Complete.RemoveAll(this);
    m_loader->Event_Failed.RemoveAll(this);
    Log::Error("[TallycubeBuilder] Failed to load. TC={}, index={}", tallycubeId, shapeIndex);
}

// Returns the first map with the wanted flag. Any type other than Hero is looked up as the default
// shape, and -1 means that no map carries the flag.
int TallycubeBuilder::FindId(ZivavevuviMap::ShapeType type) const {
    for (size_t i = 0; i < m_maps.size(); ++i) {
        const bool flagged = type == ZivavevuviMap::ShapeType::Hero ? m_maps[i].IsHero() : m_maps[i].IsDefault();
        if (flagged) return int(i);
    }
    return -1;
}

void TallycubeBuilder::ChangeShape([[maybe_unused]] int shapeId) {
    if (m_shapeId >= 0 && size_t(m_shapeId) < m_maps.size()) BuildTallycube(m_shapeId);
}

// Lets go of the loaded handles, the loader and the queued steps. The game object given to Build
// is not destroyed here.
void TallycubeBuilder::Destroy() {
    m_bodyHandle.Release();
    m_facePropHandle.Release();
    if (m_loader) {
        m_loader->Event_Complete.RemoveAll(this);
        m_loader->Event_Failed.RemoveAll(this);
        m_loader.reset();
    }
    m_steps.clear();
}

// Runs the part of the build that needs no waiting, then starts the body load; the remaining
// stages continue from OnBodyLoaded.
void TallycubeBuilder::BuildTallycube(int shapeIndex) {
    if (!m_gameObject) return;
    m_shapeId = shapeIndex;
    m_isReady = false;
    m_holder = GameObject::Create("Holder", *m_gameObject);
    // Kept inactive until Finish, so that a figure without its limbs, face or accessories is not
    // seen while content loads.
    m_holder->SetActive(false);
    SetupHeirachy();
    CreateCubes();
    if (m_createGlass) CreateGlass();
    // Cubes sit at whole-number map cells counted from zero, so the holder moves left by the map's
    // centre to put the figure over its origin: with a CenterX of 1.5, column 0 lands at -1.5 and
    // column 3 at 1.5.
    m_containerCubes->transform().SetLocalPosition({-map().CenterX(), 0, 0});
    LoadBody();
}

// The root comes first because the cube holder hangs from it: moving or turning the root carries
// the cubes, the face and the digit along.
void TallycubeBuilder::SetupHeirachy() {
    ClearChildren(*m_holder);
    m_containerRoot = Container(m_containerRoot, "Root (Controlled by body animation)", *m_holder);
    m_containerCubes = Container(m_containerCubes, "Cube Holder", *m_containerRoot);
}

// Fills m_cubes row by row from y = 0 upward and by rising x. Limb lookup, hats and marks all
// search this list, so it must be complete before the body arrives.
void TallycubeBuilder::CreateCubes() {
    m_cubes.clear();
    m_hats.clear();
    const ZivavevuviMap& shape = map();
    for (int y = 0; y < shape.HeightTotal(); ++y) {
        for (int x = 0; x < shape.WidthTotal(); ++x) {
            const MapTileBlock* block = shape.BlockAt({x, y});
            if (!block) continue;
            const Ref<GameObject> cube = m_buildHelper->_blockPrefab
                                             ? Instantiate(m_buildHelper->_blockPrefab, *m_containerCubes)
                                             : Ref<GameObject>(CubeParts::MakeCube(*m_containerCubes));
            if (!cube) continue;
            cube->transform().SetLocalPosition({float(x), float(y), 0});
            auto& component = cube->GetOrAdd<TallycubeCube>();
            // Map rows count upward, while this index counts from the top row down. In a map 3
            // wide and 2 high, cell (0, 1) gets 0 and cell (2, 0) gets 2 + 3 * 1 = 5.
            component.Init(shape.TallycubeNumber, *block, x + shape.WidthTotal() * (shape.HeightTotal() - 1 - y));
            m_cubes.push_back(component);
            // The colour is read after Init, so that the plugs match the cube as it was set up; a
            // cube with nothing tintable gets white plugs.
            const auto* look = cube->FindComponent<ITintable>();
            const Color colour = look ? look->color() : Color{1, 1, 1, 1};
            // where four cubes meet, their rounded corners leave a hole right through the figure
            if (shape.BlockAt({x + 1, y}) && shape.BlockAt({x, y + 1}) && shape.BlockAt({x + 1, y + 1})) {
                // Only the neighbours to the right, above and diagonally between them are tested,
                // so each meeting point is plugged once, by its lower left cube.
                CubeParts::PlugJoint(*cube, colour);
            }
            // inside a cage the bars run straight on past the rounded edges of two cubes that meet, and the notch
            // between them and the bar would let the light through
            if (block->HasCage()) {
                // Takes the letters after the first underscore, or the whole tag when there is
                // none, since npos + 1 wraps to 0. A tag ending in "_TR" therefore gets no plug
                // from this cube, and one ending in "_T" only the plug toward the right.
                const std::string_view open = std::string_view(block->CageTag).substr(block->CageTag.find('_') + 1);
                if (open.find('T') == std::string_view::npos && shape.BlockAt({x, y + 1}))
                    CubeParts::PlugSeam(*cube, colour, true);
                if (open.find('R') == std::string_view::npos && shape.BlockAt({x + 1, y}))
                    CubeParts::PlugSeam(*cube, colour, false);
            }
        }
    }
}

// Glass shares the cubes' grid and holder, so it moves with them. The pieces are remembered
// because CreatePipling has to lift the digit above them.
void TallycubeBuilder::CreateGlass() {
    m_emptyCubes.clear();
    m_createdEmptyTiles = false;
    const ZivavevuviMap& shape = map();
    for (int y = 0; y < shape.HeightTotal(); ++y) {
        for (int x = 0; x < shape.WidthTotal(); ++x) {
            if (!shape.GlassAt({x, y})) continue;
            const Ref<GameObject> glass = m_buildHelper->_emptyBlockPrefab
                                              ? Instantiate(m_buildHelper->_emptyBlockPrefab, *m_containerCubes)
                                              : Ref<GameObject>(CubeParts::MakeGlass(*m_containerCubes));
            if (!glass) continue;
            glass->transform().SetLocalPosition({float(x), float(y), 0});
            m_createdEmptyTiles = true;
            m_emptyCubes.push_back(glass);
        }
    }
}

void TallycubeBuilder::LoadBody() {
    const int n = number();
    const CharacterBuildHelper& parts = *m_buildHelper;
    // One gets the short arms, eight and eighty the eight-limbed rig, and other numbers the long
    // arms. OnBodyLoaded picks the controller by the same test, so the two must change together.
    const AssetReference& rig = n == 1 ? parts._bodyShortArms : IsEight(n) ? parts._bodyEight : parts._bodyLongArms;
    if (!rig) {
        Log::Error("[TallycubeBuilder] Error, bodyAsset is null. Tallycube={}, ShapeId={}", n, m_shapeId);
        return;
    }
    // The earlier shape's body handle is released before the member is overwritten with the new
    // request.
    m_bodyHandle.Release();
    m_bodyHandle = Content::Instantiate(rig, *m_holder);
    m_bodyHandle.Then(this, &TallycubeBuilder::OnBodyLoaded);
}

void TallycubeBuilder::OnBodyLoaded(Ref<GameObject> rig) {
    // The load may end without a rig, or after the holder has gone; there is nothing to attach to
    // in either case.
    if (!rig || !m_holder) return;
    const int n = number();
    const CharacterBuildHelper& parts = *m_buildHelper;
    m_body = rig;
    rig->SetParent(*m_holder);
    rig->transform().SetLocalPosition({0, 0, 0});
    if (const auto grown = rig->Get<TallycubeRig>()) grown->Grow();
    m_boneHip = rig->Find(IsEight(n) ? parts._pathEightHips : parts._pathHips);
    // A missing hip is logged but does not stop the build: the root then stays where it is, and
    // the limbs are still placed from it.
    if (!m_boneHip) Log::Error("[Tallycube] Could not find bone hip. Tallycube={}, ShapeId={}", n, m_shapeId);
    m_bodyAnimator = rig->GetInChildren<Animator>(true);
    if (m_bodyAnimator) {
        const auto& controller = n == 1       ? parts._bodyAnimationControllerShort
                                 : IsEight(n) ? parts._bodyAnimationControllerEight
                                              : parts._bodyAnimationControllerLong;
        if (controller) m_bodyAnimator->SetController(controller);
        // characters built together do not move in step
        m_bodyAnimator->Play("Idle", Random::Value());
    }
    // Done before AddSpecials hangs shoes or watches on the bones, so the limb colour does not run
    // over them. Limb paints come later and replace this colour where they apply.
    ColoriseLimbs();
    // Emptied for each body, otherwise entries from the previous shape would be placed again.
    m_limbOffsets.clear();
    // The second call is skipped when the first one fails. A limb without its cube ends the build
    // here, so no face or accessories are made and Finish is not reached.
    const bool placed = IsEight(n) ? AddArmsEight() && AddLegsEight() : AddLegs() && AddArms();
    if (!placed) return;
    CreateFace();
}

void TallycubeBuilder::ColoriseLimbs() {
    const int n = number();
    if (IsEight(n) || !m_body) return;
    TintLimbs(*m_body, TallycubeGlobals::LimbColourFor(n));
}

// Searches by map cell, not by position in the list, because empty cells leave no entry in
// m_cubes. A null result makes the calling limb stage fail.
Ref<TallycubeCube> TallycubeBuilder::CubeAt(Vec2i cell) const {
    for (const auto& cube : m_cubes) {
        if (cube && cube->BlockTile().Cell == cell) return cube;
    }
    Log::Error("[TallycubeBuilder] No cube at ({}, {}) for a limb to hang from. Tallycube={}", cell.x, cell.y,
               number());
    return {};
}

// Gives null for a missing body or an empty path, so callers need a single check for every way a
// joint can be absent.
Ref<GameObject> TallycubeBuilder::Bone(const std::string& path) const {
    return m_body && !path.empty() ? m_body->Find(path) : Ref<GameObject>();
}

bool TallycubeBuilder::AddLegs() {
    const ZivavevuviMap& shape = map();
    const auto left = CubeAt(shape.LegLCell.CubeCell), right = CubeAt(shape.LegRCell.CubeCell);
    if (!left || !right) return false;
    // Offsets are subtracted later, so both legs hang 1.05 below their cubes. With both on one
    // column, the left stands at x + 0.20 and the right at x - 0.20, which keeps them apart; on
    // separate columns the left stands at x - 0.15 and the right at x + 0.15.
    const float s = shape.LegLCell.CubeCell.x == shape.LegRCell.CubeCell.x ? 0.20f : -0.15f;
    const Vec3 leftCell(shape.LegLCell.Cell, 0), rightCell(-shape.LegRCell.Cell.x, shape.LegRCell.Cell.y, 0);
    m_limbOffsets.push_back({Bone(m_buildHelper->_pathLegL), left->gameObject(), leftCell, {-s, 1.05f, 0}, {}});
    m_limbOffsets.push_back({Bone(m_buildHelper->_pathLegR), right->gameObject(), rightCell, {s, 1.05f, 0}, {}});
    return true;
}

bool TallycubeBuilder::AddArms() {
    const ZivavevuviMap& shape = map();
    const auto left = CubeAt(shape.ArmLCell.CubeCell), right = CubeAt(shape.ArmRCell.CubeCell);
    if (!left || !right) return false;
    // the shoulders: on the sides of their cubes, a little below the middle (one's short arms a little inside)
    const bool one = number() == 1;
    // Subtracting these puts the left shoulder at x + 0.5 and the right at x - 0.5, both 0.05
    // below the middle, when OffsetArm is zero. A positive OffsetArm.x draws both arms inward, and
    // a positive OffsetArm.y raises them.
    const float ax = (one ? 0.45f : 0.5f) - shape.OffsetArm.x, ay = kShoulderDrop - shape.OffsetArm.y;
    const Vec3 leftCell(shape.ArmLCell.Cell, 0), rightCell(-shape.ArmRCell.Cell.x, shape.ArmRCell.Cell.y, 0);
    m_limbOffsets.push_back({Bone(m_buildHelper->_pathArmL), left->gameObject(), leftCell, {-ax, ay, 0}, {}});
    m_limbOffsets.push_back({Bone(m_buildHelper->_pathArmR), right->gameObject(), rightCell, {ax, ay, 0}, {}});
    return true;
}

bool TallycubeBuilder::AddArmsEight() {
    const ZivavevuviMap& shape = map();
    const std::string spine = "Eight_rig:hips/Eight_rig:spine/";
    const char* leftJoints[] = {"Eight_rig:spine02", "Eight_rig:spine04", "Eight_rig:spine06"};
    const char* rightJoints[] = {"Eight_rig:spine01", "Eight_rig:spine03", "Eight_rig:spine05"};
    // Limited by the shorter side as well as by the three joints, so arms come in pairs: with 3
    // left cells and 2 right cells, two arms per side are placed and the third joint on both sides
    // is switched off.
    const size_t count = std::min({shape.ArmLCellsTC8.size(), shape.ArmRCellsTC8.size(), std::size(leftJoints)});
    // each arm on the outer side of its own row of cubes, at its shoulder
    for (const auto& [cells, joints] :
         {std::pair{&shape.ArmLCellsTC8, leftJoints}, {&shape.ArmRCellsTC8, rightJoints}}) {
        // Left arms end half a cube toward +x and right arms half a cube toward -x, because the
        // offset is subtracted from the cube's position. Both stand 0.5 + 0.35 = 0.85 below it.
        const float side = cells == &shape.ArmLCellsTC8 ? 0.5f : -0.5f;
        for (size_t i = 0; i < count; ++i) {
            const auto cube = CubeAt((*cells)[i].CubeCell);
            if (!cube) return false;
            m_limbOffsets.push_back({Bone(spine + joints[i]),
                                     cube->gameObject(),
                                     Vec3((*cells)[i].CubeCell, 0),
                                     {-side, 0.5f + kEightShoulder, 0},
                                     {}});
        }
        // joints without a cube to hang from would float
        for (size_t i = count; i < std::size(leftJoints); ++i) {
            if (const auto spare = Bone(spine + joints[i])) spare->SetActive(false);
        }
    }
    return true;
}

bool TallycubeBuilder::AddLegsEight() {
    const ZivavevuviMap& shape = map();
    const std::string hips = "Eight_rig:hips/";
    const char* leftJoints[] = {"Eight_rig:LeftTentacle01Leg", "Eight_rig:LeftTentacle01Leg1",
                                "Eight_rig:LeftTentacle01Leg2", "Eight_rig:LeftTentacle01Leg3"};
    const char* rightJoints[] = {"Eight_rig:RightTentacle01Leg", "Eight_rig:RightTentacle01Leg1",
                                 "Eight_rig:RightTentacle01Leg2", "Eight_rig:RightTentacle01Leg3"};
    // The same pairing as for the arms, here with up to four joints a side. Each leg joint is
    // placed exactly one cube below its cube, without a sideways shift.
    const size_t count = std::min({shape.LegLCellsTC8.size(), shape.LegRCellsTC8.size(), std::size(leftJoints)});
    for (const auto& [cells, joints] :
         {std::pair{&shape.LegLCellsTC8, leftJoints}, {&shape.LegRCellsTC8, rightJoints}}) {
        for (size_t i = 0; i < count; ++i) {
            const auto cube = CubeAt((*cells)[i].CubeCell);
            if (!cube) return false;
            m_limbOffsets.push_back(
                {Bone(hips + joints[i]), cube->gameObject(), Vec3((*cells)[i].CubeCell, 0), {0, 1, 0}, {}});
        }
        // joints without a cube to hang from would float
        for (size_t i = count; i < std::size(leftJoints); ++i) {
            if (const auto spare = Bone(hips + joints[i])) spare->SetActive(false);
        }
    }
    return true;
}

void TallycubeBuilder::CreateFace() {
    const int n = number();
    const auto& faces = m_buildHelper->FaceAssets;
    if (n < 0 || size_t(n) >= faces.size() || !faces[size_t(n)]) {
        Log::Error("[TallycubeBuilder] Character {} has no face asset.", n);
        // A missing face is not fatal: the null record skips the face only, and the digit,
        // collider, shadow and accessories still follow.
        OnFaceLoaded(nullptr);
        return;
    }
    // A face record is a few lines, taken at once on the main loop: records are objects, and objects are made on the
    // main thread only.
    OnFaceLoaded(Content::LoadNow<CharacterFacePropData>(faces[size_t(n)].address));
}

// Makes the face if there is one, then runs the remaining stages. The limbs are placed here, once
// the rig, the cubes and the limb offsets all exist.
void TallycubeBuilder::OnFaceLoaded(Shared<CharacterFacePropData> faces) {
    if (!m_containerCubes) return;
    const ZivavevuviMap& shape = map();
    if (faces && !faces->Faces.empty()) {
        // Width is tested first: a 1 by 1 face takes entry 0, 3 by 1 takes 1, 2 by 2 takes 1, 2 by
        // 3 takes 2, and 4 by 3 takes 1 because it is wider than high.
        int index = 0;
        if (shape.FaceSize.x > shape.FaceSize.y) {
            index = 1;
        } else if (shape.FaceSize.y >= 3) {
            index = 2;
        } else if (shape.FaceSize.y >= 2) {
            index = 1;
        }
        // Clamped to the last entry, so a character with a single face uses it for every size. The
        // list is known not to be empty here, which keeps the subtraction from wrapping.
        const CharacterFaceData& face = faces->Faces[std::min(size_t(index), faces->Faces.size() - 1)];
        if (face.FacePrefab) {
            m_face = Instantiate(face.FacePrefab, *m_containerCubes);
            if (m_face) {
                // The face goes under the cube holder, in map cells, so it follows the cubes. With
                // a ZOffset of 0 it lies at z = -0.55, as the front of the figure looks toward
                // negative z.
                m_face->transform().SetLocalPosition({shape.FaceCell.x + shape.OffsetFace.x,
                                                      shape.FaceCell.y + shape.OffsetFace.y, -(face.ZOffset + 0.55f)});
                m_face->transform().SetLocalScale({face.Scale, face.Scale, 1});
                if (const auto grown = m_face->Get<TallycubeFace>()) grown->Grow(shape.TallycubeNumber);
            }
        }
    }
    CreatePipling();
    UpdateBodyAndLimbPositions();
    CreateCollider();
    CreateShadow();
    AddSpecials();
}

void TallycubeBuilder::CreatePipling() {
    if (!m_buildHelper->_piplingPrefab) return;
    m_pipling = Instantiate(m_buildHelper->_piplingPrefab, *m_containerCubes);
    if (!m_pipling) return;
    const ZivavevuviMap& shape = map();
    Vec3 at{shape.PiplingCell.x + shape.OffsetPipling.x, shape.PiplingCell.y + shape.OffsetPipling.y, 0};
    // inside the glass the digit would be lost: it stands on the glass instead
    for (const auto& glass : m_emptyCubes) {
        // Takes the highest glass piece in any column, not just the digit's own. A digit meant for
        // y = 4 with glass up to y = 5 ends at y = 6, while one already higher stays put.
        if (glass) at.y = std::max(at.y, glass->transform().localPosition().y + 1);
    }
    m_pipling->transform().SetLocalPosition(at);
    if (const auto digit = m_pipling->Get<PiplingSprite>()) digit->Init(shape.TallycubeNumber);
}

// The box belongs to the outer game object, not the holder, and GetOrAdd resizes the same collider
// when another shape is built.
void TallycubeBuilder::CreateCollider() {
    const ZivavevuviMap& shape = map();
    const float w = float(m_createGlass ? shape.EmptyWidth() : shape.Width());
    const float h = float(m_createGlass ? shape.EmptyHeight() : shape.Height());
    // One more than the map's measure in each direction, so a width of 2 and a height of 3 give a
    // box of 3 by 4. The centre at half the height, here 2, rests the bottom on the object's
    // origin.
    m_size = {w + 1, h + 1, 1};
    auto& box = m_gameObject->GetOrAdd<BoxCollider>();
    box.size = m_size;
    box.center = {0, m_size.y / 2, 0};
    box.SetEnabled(true);
}

void TallycubeBuilder::CreateShadow() {
    if (!m_buildHelper->_shadowPrefab) return;
    m_shadow = Instantiate(m_buildHelper->_shadowPrefab, *m_holder);
    if (!m_shadow) return;
    Transform& shadow = m_shadow->transform();
    // Only the width follows the figure: a map width of 5 gives a shadow scaled by 3.
    shadow.SetLocalScale({float(map().Width()) * 0.6f, 1, 1});
    shadow.SetRotation(FromEuler({90, 0, 0}));
    Vec3 position = shadow.position();
    // Set in world space and raised by 0.01, so the flat shadow does not share a plane with a
    // floor at the object's height and flicker against it.
    position.y = m_gameObject->transform().position().y + 0.01f;
    shadow.SetPosition(position);
}

// Copies the hip's pose at the moment of the call to the cubes' root, then places the limbs from
// the result. The root must move first, because both ways of placing a limb depend on it.
void TallycubeBuilder::UpdateBodyAndLimbPositions([[maybe_unused]] bool forceScale) {
    if (m_containerRoot && m_boneHip) {
        m_containerRoot->transform().SetLocalRotation(m_boneHip->transform().localRotation());
        m_containerRoot->transform().SetLocalPosition(m_boneHip->transform().localPosition() + BODY_POS_OFFSET);
    }
    if (!m_containerRoot || !m_containerCubes) return;
    // For the eight-limbed rig the two local positions are simply added, so a turn of the root
    // does not carry over to its limbs.
    const Vec3 base = m_containerCubes->transform().localPosition() + m_containerRoot->transform().localPosition();
    // the two-armed rigs' limbs go through the cubes' own transform, so that they stay on the cubes when the hips lean
    // the body over; the spine and tentacles of eight and eighty hang from joints of their own and keep to the rig
    const bool leans = !IsEight(number());
    const Transform& cubes = m_containerCubes->transform();
    for (const auto& limb : m_limbOffsets) {
        if (!limb.Limb || !limb.Cube) continue;
        const Vec3 cell = limb.Cube->transform().localPosition();
        if (leans) {
            // A cube at (2, 0) with an offset of (-0.5, 0.05) gives the point (2.5, -0.05) in the
            // cubes' space, which is then turned and moved into the world together with them.
            limb.Limb->transform().SetPosition(cubes.TransformPoint(cell - limb.Offset));
        } else {
            limb.Limb->transform().SetLocalPosition(cell + base - limb.Offset);
        }
    }
}

// The bone is looked up when the step runs, not when it is queued. The path and item are captured
// by value because the step outlives this call; the copy keeps its own local position.
TallycubeBuilder::Step TallycubeBuilder::PlaceOnBone(std::string path, AssetReference item) {
    return [this, path = std::move(path), item = std::move(item)](std::function<void()> next) {
        const Ref<GameObject> bone = Bone(path);
        PlaceCopy(item, bone ? Node(*bone) : Node(), std::nullopt, std::move(next));
    };
}

// Makes one step for each marked cube, reading the hat mark or the ordinary mark. Places are
// worked out now, while the copies are made later as the queue runs.
std::vector<TallycubeBuilder::Step> TallycubeBuilder::PlaceOnMarkedCubes(const AssetReference& item, bool hats) {
    std::vector<Step> steps;
    for (const auto& cube : m_cubes) {
        if (!cube) continue;
        const MapTileBlock& block = cube->BlockTile();
        if ((hats ? block.SpecialHatId : block.SpecialId) <= 0) continue;
        Vec3 place = cube->transform().localPosition() + (hats ? map().OffsetHat : Vec3(0));
        float scale = 1;
        if (hats) {
            // a hat is made for a head one cube wide: on a wider head it grows to the row it sits on, and centres
            float left = place.x, right = place.x;
            for (const auto& other : m_cubes) {
                if (!other || other->BlockTile().Cell.y != block.Cell.y) continue;
                left = std::min(left, other->transform().localPosition().x + map().OffsetHat.x);
                right = std::max(right, other->transform().localPosition().x + map().OffsetHat.x);
            }
            place.x = (left + right) / 2;
            // Measured between the outermost cube centres: a row of 1 keeps scale 1, a row of 3
            // spans 2 and gets 2.3, and a row of 5 would get 3.6 but is held at 3.
            scale = std::min(3.0f, 1 + 0.65f * (right - left));
        }
        steps.push_back([this, item, place, scale, hats](std::function<void()> next) {
            PlaceCopy(item, *m_containerCubes, place, std::move(next), scale, hats ? &m_hats : nullptr);
        });
    }
    return steps;
}

// Uses the first marked cube in creation order, so the lowest row wins, then the smallest x. With
// no marked cube it still calls next, or the queue would stand still.
TallycubeBuilder::Step TallycubeBuilder::PlaceOnFirstMarkedCube(AssetReference item) {
    return [this, item = std::move(item)](std::function<void()> next) {
        for (const auto& cube : m_cubes) {
            if (cube && cube->BlockTile().SpecialId >= 1) {
                PlaceCopy(item, cube->gameObject(), std::nullopt, std::move(next));
                return;
            }
        }
        next();
    };
}

// With byMark, a cube marked 2 shows the second picture; otherwise every marked cube shows the
// first. The pictures go on the cube's own overlay, so no new object is hung on it here.
std::vector<TallycubeBuilder::Step> TallycubeBuilder::PutMarks(const std::vector<AssetReference>& sprites, float scale,
                                                               bool byMark) {
    std::vector<Step> steps;
    for (const auto& cube : m_cubes) {
        if (!cube || cube->BlockTile().SpecialId <= 0) continue;
        const int mark = cube->BlockTile().SpecialId;
        // Marks start at 1, so a mark equal to the number of pictures is still valid; a larger one
        // is logged and that cube is left without a picture.
        if (byMark && size_t(mark) > sprites.size()) {
            Log::Error("[TallycubeBuilder] index out of bounds: mark {} of {} pictures, character {}", mark,
                       sprites.size(), number());
            continue;
        }
        const AssetReference sprite = byMark            ? sprites[size_t(mark - 1)]
                                      : sprites.empty() ? AssetReference()
                                                        : sprites[0];
        steps.push_back([this, cube, sprite, scale](std::function<void()> next) {
            if (!sprite) {
                next();
                return;
            }
            // The cube is checked again in the callback because it may be gone by the time the
            // picture arrives. next runs either way, so a missing picture does not hold up the
            // rest.
            Content::Load<Sprite>(sprite).Then(this, [cube, scale, next](Shared<Sprite> picture) {
                const Ref<GameObject> overlay = cube ? cube->SpriteOverlay() : Ref<GameObject>();
                if (picture && overlay) {
                    overlay->SetActive(true);
                    if (auto* renderer = overlay->FindComponent<SpriteRenderer>()) {
                        renderer->SetEnabled(true);
                        renderer->sprite = picture;
                    }
                    overlay->transform().SetLocalScale({scale, scale, 1});
                }
                next();
            });
        });
    }
    return steps;
}

// Recolours a limb from a list of colours. An empty reference or an empty list is logged and the
// queue goes on, but a limb that cannot be found leaves next uncalled.
TallycubeBuilder::Step TallycubeBuilder::PaintLimb(AssetReference paint, std::string path) {
    return [this, paint = std::move(paint), path = std::move(path)](std::function<void()> next) {
        if (!paint) {
            Log::Error("[TallycubeBuilder] Failed to add the material to the limb. Material is null. TC={}", number());
            next();
            return;
        }
        const Ref<GameObject> limb = Bone(path);
        if (!limb) {
            Log::Error("[TallycubeBuilder] Failed to add the material to the limb. Limb={}, TC={}", path, number());
            return;  // the build stops here
        }
        // a few lines of colour, taken at once: records are made on the main thread only
        const auto look = Content::LoadNow<LimbPaint>(paint.address);
        if (!look || look->colors.empty()) {
            Log::Error("[TallycubeBuilder] Failed to add the material to the limb. Limb={}, TC={}", path, number());
        } else {
            // Successive paints step through the colours: with two colours, the first limb gets
            // entry 0, the second entry 1 and a third entry 0 again. The count runs on across
            // different paints of one character.
            TintAll(*limb, look->colors[m_paintsUsed++ % look->colors.size()]);
        }
        next();
    };
}

// Reports a missing item or a failed copy and still calls next, so one absent accessory does not
// stop the others. A list passed in made is filled after this call returns, so it must be a member
// such as m_hats, not a local.
void TallycubeBuilder::PlaceCopy(const AssetReference& item, Node parent, std::optional<Vec3> position,
                                 std::function<void()> next, float scale, std::vector<Ref<GameObject>>* made) {
    if (!item) {
        Log::Error("[TallycubeBuilder] AddSpecialItemToBones: handle is invalid.");
        next();
        return;
    }
    Content::Instantiate(item, parent).Then(this, [next = std::move(next), position, scale, made](Ref<GameObject> copy) {
        if (!copy) {
            Log::Error("[TallycubeBuilder] AddSpecialItemToBones: handle is invalid.");
        } else {
            if (position) copy->transform().SetLocalPosition(*position);
            // Multiplies the scale the copy came with instead of replacing it, so an item's own
            // proportions are kept.
            if (scale != 1) copy->transform().SetLocalScale(copy->transform().localScale() * scale);
            if (made) made->push_back(copy);
        }
        next();
    });
}

// Turns the character's number into an ordered list of steps. The local helpers capture by
// reference and serve only within this call, while the steps they return hold their own copies of
// paths and items.
void TallycubeBuilder::AddSpecials() {
    const CharacterBuildHelper& p = *m_buildHelper;
    const auto pair = [this](const std::vector<AssetReference>& items, const std::string& left,
                             const std::string& right) {
        // Always gives two steps, left then right. A list that is too short yields an empty
        // reference, which PlaceCopy logs and passes over.
        return std::vector<Step>{PlaceOnBone(left, items.size() > 0 ? items[0] : AssetReference()),
                                 PlaceOnBone(right, items.size() > 1 ? items[1] : AssetReference())};
    };
    const auto shoes = [&](const std::vector<AssetReference>& items) {
        return pair(items, p._pathFootL, p._pathFootR);
    };
    const auto shorts = [&](const std::vector<AssetReference>& items) { return pair(items, p._pathLegL, p._pathLegR); };
    const auto hand = [&](const AssetReference& item) { return std::vector<Step>{PlaceOnBone(p._pathHandL, item)}; };
    const auto hat = [&](const AssetReference& item) { return PlaceOnMarkedCubes(item, true); };
    const auto join = [](std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const auto legs = [&](const AssetReference& paint) {
        return std::vector<Step>{PaintLimb(paint, p._pathLegGeoL), PaintLimb(paint, p._pathLegGeoR)};
    };
    const auto rainbow = [&] {
        return std::vector<Step>{
            PaintLimb(p.MaterialRainbow, p._pathArmGeoR), PaintLimb(p.MaterialRainbow, p._pathArmGeoL),
            PaintLimb(p.MaterialRainbow, p._pathLegGeoR), PaintLimb(p.MaterialRainbow, p._pathLegGeoL)};
    };
    // Reset before the first paint, so each build of a character starts again from the first
    // colour.
    m_paintsUsed = 0;
    std::vector<Step> steps;
    switch (number()) {
        case 2:
            steps = join({shoes(p.TC2Shoes), legs(p.Limb02)});
            break;
        case 3:
            steps = {PlaceOnFirstMarkedCube(p.TC3Buttons)};
            break;
        case 5:
            steps = hand(p.TC5Hand);
            break;
        case 6: {
            bool small = false;
            // One mark above 1 is enough to shrink every dot to 0.6; when the cubes carry only
            // mark 1, the single picture is shown at full size.
            for (const auto& cube : m_cubes) small = small || (cube && cube->BlockTile().SpecialId > 1);
            steps = PutMarks(p.TC6Dots, small ? 0.6f : 1.0f, true);
            break;
        }
        case 17:
            steps = PutMarks(p.TC17PaintSpots, 0.6f, true);
            break;
        case 29:
            steps = PutMarks(p.TC29Badges, 0.2f, true);
            break;
        case 35:
            steps = PutMarks({p.TC35Flower}, 0.2f, false);
            break;
        case 10:
            steps = pair(p.TC10Hands, p._pathHandL, p._pathHandR);
            break;
        case 11:
            steps = join({shoes(p.TC11Shoes), shorts(p.TC11Shorts), legs(p.Limb11)});
            break;
        case 12:
            steps = join({shorts(p.TC12Shorts), hand(p.TC12Watch)});
            break;
        case 15:
            steps = join({shoes(p.TC15Shoes), legs(p.Limb15)});
            break;
        case 18:
            steps = shorts(p.TC18Shorts);
            break;
        case 20:
            steps = join({shoes(p.TC20Shoes), hand(p.TC20Watch), hat(p.TC20Hat)});
            break;
        case 21:
            steps = hat(p.TC21Hat);
            break;
        case 22:
            // The order shows in the colours: the right arm is painted first and takes entry 0 of
            // its list, so the legs begin at entry 1 of theirs, wrapped to its length.
            steps = join({shoes(p.TC22Shoes),
                          shorts(p.TC22Shorts),
                          {PaintLimb(p.TC22RightArmMaterial, p._pathArmGeoR)},
                          legs(p.Limb22)});
            break;
        case 24:
            steps = join({shorts(p.TC24Shorts), hand(p.TC24Watch)});
            break;
        case 26:
            steps = hat(p.TC26Hat);
            break;
        case 28:
            steps = join({shoes(p.TC28Shoes), rainbow()});
            break;
        case 30:
            steps = join({hat(p.TC30Hat), hand(p.TC30Watch)});
            break;
        case 31:
            steps = hat(p.TC31Binder);
            break;
        case 32:
            steps = hand(p.TC32Watch);
            break;
        case 36:
            steps = join({hand(p.TC36Watch), shoes(p.TC36Shoes), legs(p.Limb36)});
            break;
        case 40:
            steps = hand(p.TC40Watch);
            break;
        case 45:
            steps = join({hand(p.TC45Watch), shoes(p.TC45Shoes), legs(p.Limb45)});
            break;
        case 49:
            steps = hat(p.TC49Hats);
            break;
        case 50:
            steps = hand(p.TC50Watch);
            break;
        case 60:
            steps = hand(p.TC60Watch);
            break;
        case 70:
            steps = join({hand(p.TC70Watch), hat(p.TC70Hair), rainbow()});
            break;
        case 80:
            steps = {PlaceOnBone(p._pathEightyWatchArm, p.TC80Watch), [](std::function<void()> next) {
                         Log::Info("NEEDS TENTACLES");
                         next();
                     }};
            break;
        case 90:
            steps = join({hand(p.TC90Watch), PlaceOnMarkedCubes(p.TC90Pocket, false), hat(p.TC90Hair)});
            break;
        case 100:
            steps = hand(p.TC100Watch);
            break;
        default:
            // A number without accessories leaves the list empty, and RunSteps then goes straight
            // to Finish.
            break;
    }
    RunSteps(std::move(steps));
}

// Steps run strictly one after another, each starting only when the one before calls next.
// Replacing the list also resets the position in it.
void TallycubeBuilder::RunSteps(std::vector<Step> steps) {
    m_steps = std::move(steps);
    m_nextStep = 0;
    RunNextStep();
}

void TallycubeBuilder::RunNextStep() {
    if (m_nextStep >= m_steps.size()) {
        m_steps.clear();
        Finish();
        return;
    }
    // Copied out of the list because a step may call next before it returns; on the last step that
    // empties m_steps, which would destroy the function while it is still running. The index moves
    // on first, so such a nested call finds the following step.
    const Step step = m_steps[m_nextStep++];
    // A step may finish after a load, when the builder could already be gone. The captured id is
    // checked before any member is touched, and the queue then simply ends.
    step([this, alive = id()] {
        if (alive.alive()) RunNextStep();
    });
}

// The ready flag and the holder are set before the event, so listeners find a figure that is
// complete and switched on. If the holder has gone meanwhile, no event is raised.
void TallycubeBuilder::Finish() {
    if (!m_holder) return;
    m_isReady = true;
    m_holder->SetActive(true);
    Event_Complete();
}

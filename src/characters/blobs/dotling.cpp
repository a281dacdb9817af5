/*
 * Colours, grows and animates one counting blob. SetValue turns a number and a place in it into
 * body, eyelid and lip colours, by way of UnitColouring or TensColouring, and Apply hands them to
 * the renderers. Waking builds a model if the template has none; enabling colours it again from
 * m_value and m_index and scales it to nothing. Movement and speech are animator triggers, some of
 * them sent later through Invoke.
 */
#include "characters/blobs/dotling.h"

#include <charconv>

#include "characters/tallycube_globals.h"
#include "engine/content/fields.h"
#include "engine/render/mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

void Dotling::Bind(Fields& fields) {
    FIELDS(m_value, m_index, m_modelTransform, m_movementAnimator, m_speechAnimator, m_bodyMeshRenderer,
           m_lipsMeshRenderer, m_eyeMeshRenderers);
}

namespace {

const Shared<Mesh>& Ball(int segments) {
    // Made once and shared by every grown blob, so neither mesh may be changed for one of them.
    // Rounding a unit box by 0.5 makes a ball, so a piece's scale is its width, height and depth.
    static const Shared<Mesh> smooth = Mesh::RoundedBox(Vec3(1), 0.5f, 4), small = Mesh::RoundedBox(Vec3(1), 0.5f, 2);
    return segments > 2 ? smooth : small;
}

MeshRenderer& Piece(const char* name, Node parent, Vec3 at, Vec3 size, Color colour, int segments = 2) {
    GameObject& piece = GameObject::Create(name, parent);
    piece.transform().SetLocalPosition(at);
    piece.transform().SetLocalScale(size);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = Ball(segments);
    renderer.SetColor(colour);
    return renderer;
}

}  // namespace

void Dotling::OnWake() {
    if (!m_modelTransform) GrowModel();
    m_modelTransform->transform().SetLocalScale(Vec3(0));
}

void Dotling::GrowModel() {
    // a round body a little wider than tall, two eyes under their lids, and lips about a dark mouth
    GameObject& model = GameObject::Create("Model", gameObject());
    m_modelTransform = model;
    GameObject& body = GameObject::Create("Body", model);
    body.transform().SetLocalPosition({0, 0.45f, 0});
    m_bodyMeshRenderer = Piece("Skin", body, {0, 0, 0}, {0.95f, 0.88f, 0.9f}, m_body, 4);
    m_bodyMeshRenderer->rim = 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& eye = GameObject::Create(side < 0 ? "EyeR" : "EyeL", body);
        eye.transform().SetLocalPosition({side * 0.19f, 0.12f, -0.38f});
        // The face looks towards negative z, and the pieces are layered that way: the fronts lie
        // at -0.05 for the white, -0.07 for the pupil, -0.08 for the lid and -0.09 for the shine.
        Piece("White", eye, {0, 0, 0}, {0.2f, 0.24f, 0.1f}, {1, 1, 1, 1});
        Piece("Pupil", eye, {side * 0.01f, -0.02f, -0.04f}, {0.12f, 0.14f, 0.06f}, Color::Hex(0x2b2350));
        Piece("Shine", eye, {0.03f, 0.04f, -0.07f}, Vec3(0.04f), {1, 1, 1, 1});
        m_eyeMeshRenderers.push_back(Piece("Lid", eye, {0, 0.09f, -0.02f}, {0.23f, 0.09f, 0.12f}, m_eyelid));
    }
    // the speech animator opens the mouth, so the mouth is grown on its object
    GameObject& mouth = m_speechAnimator ? m_speechAnimator->gameObject() : GameObject::Create("Mouth", body);
    mouth.SetParent(body);
    mouth.transform().SetLocalPosition({0, -0.12f, -0.42f});
    m_lipsMeshRenderer = Piece("Lips", mouth, {0, 0, 0}, {0.2f, 0.1f, 0.06f}, m_lips);
    Piece("Inside", mouth, {0, 0, -0.01f}, {0.13f, 0.05f, 0.05f}, Color::Hex(0x7a2038));
}

void Dotling::OnEnable() {
    Build();
    if (m_modelTransform) m_modelTransform->transform().SetLocalScale(Vec3(0));
}

Color Dotling::Darken(Color colour, float amount) {
    // Alpha becomes 1 whatever the input had, which is what makes the lips of a ten show after
    // HideLips.
    return {colour.r - amount, colour.g - amount, colour.b - amount, 1};
}

void Dotling::HideLips() { m_lips = {1, 1, 1, 0}; }

void Dotling::UnitColouring(int n, int k) {
    Color c;
    if (n == 7) {
        // Each of seven's blobs takes the colour of the number at its own place: place 3 gets
        // three's, and 0 counts as 1.
        c = TallycubeGlobals::GetColor(std::clamp(k, 1, 7), 0);
    } else if (n == 9) {
        // Rows of three: places 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give 2.
        c = TallycubeGlobals::GetColor(9, (std::clamp(k, 1, 9) - 1) / 3);
    } else {
        c = TallycubeGlobals::GetColor(n, 0);
    }
    m_body = c;
    m_eyelid = Darken(c, 0.15f);
}

void Dotling::TensColouring(int m, int row, bool special) {
    m_body = TallycubeGlobals::GetColor(m, row, special);
    m_eyelid = Darken(m_body, 0.2f);
    if (m == 10 && !special) {
        // a white ten keeps one's red about its eyes and lips
        m_eyelid = m_lips = TallycubeGlobals::GetColor(1, 0);
        return;
    }
    m_lips = Darken(m == 90 ? TallycubeGlobals::GetColor(9, row) : m_body, 0.2f);
}

void Dotling::SetValue(int value, int index) {
    m_value = value;
    m_index = index;
    // UnitColouring sets no lip colour, so without this a blob used earlier for a ten would keep
    // its lips.
    HideLips();
    const int v = value, i = index, u = v % 10, t = (v / 10) % 10;
    if (v < 10) {
        UnitColouring(v, i);
    } else if (v <= 69 || (v >= 80 && v <= 89)) {
        // For 23, places 1 to 20 take twenty's colours, and 21 to 23 become places 1 to 3 of
        // three.
        if (u == 0 || i <= 10 * t) {
            TensColouring(10 * t, 0, false);
        } else {
            UnitColouring(u, i - 10 * t);
        }
    } else if (v <= 79) {
        if (i <= 70) {
            // Seventy climbs through the tens: places 1 to 10 give 10, 11 to 20 give 20, and 61 to
            // 70 give 70.
            TensColouring(10 * ((i - 1) / 10) + 10, 0, true);
        } else {
            UnitColouring(v - 70, i - 70);
        }
    } else if (v <= 99) {
        if (i <= 90) {
            // Rows of thirty: place 30 gives 0, 31 gives 1, 61 gives 2.
            TensColouring(90, (std::max(i, 1) - 1) / 30, false);
        } else {
            UnitColouring(v - 90, i - 90);
        }
    } else if (v == 100) {
        // The two rows alternate like a chequerboard ten places wide: 10 gives 1, 11 gives 0 and
        // 20 gives 0. Place 100 would come out as 0, so it is set to 1 apart.
        TensColouring(100, i == 100 ? 1 : (i / 10 + i) % 2, false);
    } else {
        UnitColouring(1, 0);
    }
    Apply();
}

void Dotling::Apply() {
    if (m_bodyMeshRenderer) m_bodyMeshRenderer->SetColor(m_body);
    if (m_lipsMeshRenderer) m_lipsMeshRenderer->SetColor(m_lips);
    for (const auto& eyelid : m_eyeMeshRenderers) {
        if (eyelid) eyelid->SetColor(m_eyelid);
    }
}

void Dotling::Speak(const std::string& number, float delay) {
    int n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    // The whole text must be a number, so "12a" and an empty text are both refused.
    if (error != std::errc() || end != number.data() + number.size()) {
        Log::Error("[Dotling] Speak: \"{}\" is not a number.", number);
        return;
    }
    // 7 and 13 send the double trigger, 12 the single one; either way the mouth follows the bounce
    // by 0.3 seconds.
    if (n == 7 || n > 12) {
        Invoke(&Dotling::TriggerSpeakDouble, delay + 0.3f);
    } else {
        Invoke(&Dotling::TriggerSpeakSingle, delay + 0.3f);
    }
    Count(delay);
}

void Dotling::Count(float delay) {
    if (delay <= 0) return TriggerCount();
    Invoke(&Dotling::TriggerCount, delay);
}

void Dotling::Fire(Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void Dotling::TriggerSpeakSingle() { Fire(m_speechAnimator, "speak-single"); }
void Dotling::TriggerSpeakDouble() { Fire(m_speechAnimator, "speak-double"); }
void Dotling::TriggerCount() { Fire(m_movementAnimator, "count"); }
void Dotling::Pickup() {
    Fire(m_movementAnimator, "pickup");
    Invoke(&Dotling::TriggerSpeakSingle, 0.5f);
}
void Dotling::PopInAndSpeak() {
    Fire(m_movementAnimator, "in");
    Invoke(&Dotling::TriggerSpeakSingle, 0.5f);
}
void Dotling::PopIn() { Fire(m_movementAnimator, "in"); }
void Dotling::Hide() { Fire(m_movementAnimator, "out"); }
void Dotling::Still() { Fire(m_movementAnimator, "still"); }
void Dotling::Drop() { Fire(m_movementAnimator, "drop"); }
void Dotling::Reset() { Fire(m_movementAnimator, "drop_reset"); }

/*
 * Grows a cube character's face out of small coloured meshes and then animates it frame by frame.
 * Grow turns the number into a look, builds the parts and keeps references to the eye sockets and
 * to two mouths, one at rest and one for talking. SetTalking and Speak swap those mouths and
 * restart the speech clock. OnUpdate waits until there are eyes, then scales the talking mouth by
 * the speech clock and runs the two blink countdowns, which squash the sockets and open them
 * again.
 */
#include "characters/face/tallycube_face.h"

#include "engine/content/fields.h"
#include "engine/media/mouth_shapes.h"
#include "engine/render/mesh.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

constexpr Color kInk = Color::Hex(0x2b2350);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMouth = Color::Hex(0x7a2038);
constexpr Color kTongue = Color::Hex(0xff7a8a);
constexpr Color kBlush{1, 0.55f, 0.62f, 0.55f};
constexpr float kBlinkTime = 0.16f;  // seconds with the eyes shut

// Built on first use and then shared by the parts of every face; a part gets its own shape from
// its scale alone.
const Shared<Mesh>& Ball() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(1), 0.5f, 3);
    return mesh;
}
const Shared<Mesh>& Pill() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox({1, 0.34f, 0.5f}, 0.17f, 2);
    return mesh;
}

GameObject& Part(const char* name, Node parent, const Shared<Mesh>& mesh, Color color, Vec3 at, Vec3 scale,
                 float turn = 0) {
    GameObject& part = GameObject::Create(name, parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEuler({0, 0, turn});
    auto& renderer = part.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetColor(color);
    return part;
}

/// What a number's face is made of. Neighbouring numbers differ in at least one of these.
struct Look {
    int eyes;   // 0 round, 1 tall ovals, 2 happy and sleepy half-lids, 3 wide with sparkles
    int brows;  // 0 none, 1 raised, 2 cheeky tilt
    int mouth;  // 0 smile, 1 open laugh, 2 little o, 3 grin
    bool cheeks;
};

// The eyes follow n % 4, so they differ between any two neighbours. For 5 this gives tall eyes, no
// brows ((1 + 5) % 3 = 0), a grin (35 / 3 = 11, 11 % 4 = 3) and cheeks; for 6, sleepy eyes, raised
// brows, a little o and cheeks.
Look LookOf(int n) { return {n % 4, (n / 4 + n) % 3, (n * 7 / 3) % 4, n % 3 != 1}; }

}  // namespace

void TallycubeFace::Bind(Fields& fields) { FIELDS(size); }

void TallycubeFace::Grow(int tallycubeId) {
    // Any child at all counts as a face already grown, so a second call, even with another number,
    // changes nothing.
    if (gameObject().childCount() > 0) return;
    const Look look = LookOf(std::max(tallycubeId, 1));
    // The clamped size picks an entry from each three-value table below, so a size out of range
    // can't read past their ends.
    const int s = std::clamp(size, 0, 2);
    const float spread = std::array{0.19f, 0.42f, 0.62f}[s];  // cubes from the middle to each eye
    const float eye = std::array{0.25f, 0.34f, 0.5f}[s];
    const float rise = std::array{0.1f, 0.08f, 0.25f}[s];
    GameObject& self = gameObject();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at{side * spread, rise, 0};
        const float tall = look.eyes == 1 ? 1.3f : 1.0f;
        GameObject& socket = GameObject::Create(side < 0 ? "EyeR" : "EyeL", self);
        // The parts of an eye hang under one socket so that Squash can flatten them together about
        // the eye's centre; the brow is a child too and comes down with it.
        socket.transform().SetLocalPosition(at);
        Part("White", socket, Ball(), kWhite, {0, 0, 0}, Vec3(eye, eye * tall, eye * 0.4f));
        const float pupil = eye * (look.eyes == 3 ? 0.62f : 0.5f);
        // Smaller z is nearer the front: the pupil sits before the white and the shine before the
        // pupil, otherwise the larger ball would cover the smaller.
        Part("Pupil", socket, Ball(), kInk, {side * eye * 0.06f, -eye * 0.05f, -eye * 0.16f},
             Vec3(pupil, pupil * tall, pupil * 0.4f));
        Part("Shine", socket, Ball(), kWhite, {side * eye * 0.02f + eye * 0.12f, eye * 0.12f, -eye * 0.25f},
             Vec3(pupil * 0.38f));
        if (look.eyes == 3)
            Part("Spark", socket, Ball(), kWhite, {-eye * 0.1f, -eye * 0.14f, -eye * 0.25f}, Vec3(pupil * 0.2f));
        // sleepy eyes rest half shut under a lid
        GameObject& lid = GameObject::Create("Lid", socket);
        // The lid hangs from the top of the eye and covers its upper half. With an eye of 0.25 the
        // skin is centred at 0.125 - 0.055 = 0.07 and reaches from about 0.01 to 0.13.
        lid.transform().SetLocalPosition({0, eye * tall * 0.5f, -eye * 0.05f});
        Part("Skin", lid, Ball(), kInk, {0, -eye * tall * 0.22f, 0},
             Vec3(eye * 1.08f, eye * tall * 0.45f, eye * 0.46f));
        m_eyes.push_back(socket);
        if (look.eyes != 2) lid.SetActive(false);
        if (look.brows > 0) {
            // Multiplying by the side mirrors the angle, so the two brows lean in opposite
            // directions.
            const float tilt = look.brows == 1 ? side * -8.0f : side * 14.0f;
            Part("Brow", socket, Pill(), kInk, {0, eye * tall * 0.75f, -eye * 0.1f},
                 Vec3(eye * 0.8f, eye * 0.5f, eye * 0.3f), tilt);
        }
        if (look.cheeks) {
            Part("Cheek", self, Ball(), kBlush, {side * (spread + eye * 0.45f), rise - eye * 0.85f, -0.02f},
                 Vec3(eye * 0.7f, eye * 0.4f, eye * 0.15f));
        }
    }
    const float mouth = std::array{0.2f, 0.3f, 0.5f}[s];
    const Vec3 under{0, rise - std::array{0.26f, 0.3f, 0.55f}[s], -0.01f};
    // the mouth at rest, and the one that opens and shuts while the character speaks
    GameObject& rest = GameObject::Create("Mouth", self);
    rest.transform().SetLocalPosition(under);
    m_restingMouth = rest;
    GameObject& talking = GameObject::Create("Talking", self);
    talking.transform().SetLocalPosition(under);
    Part("Open", talking, Ball(), kMouth, {0, 0, 0}, Vec3(mouth * 0.8f, mouth * 0.7f, 0.08f));
    Part("Tongue", talking, Ball(), kTongue, {0, -mouth * 0.14f, -0.02f}, Vec3(mouth * 0.45f, mouth * 0.25f, 0.06f));
    talking.SetActive(false);
    m_talkingMouth = talking;
    switch (look.mouth) {
        case 0:  // a smile: two short strokes meeting low
            Part("Smile", rest, Pill(), kInk, Vec3(-mouth * 0.28f, 0, 0), Vec3(mouth * 0.6f, mouth * 0.5f, 0.05f), -18);
            Part("Smile", rest, Pill(), kInk, Vec3(mouth * 0.28f, 0, 0), Vec3(mouth * 0.6f, mouth * 0.5f, 0.05f), 18);
            break;
        case 1:  // an open laugh with a tongue
            Part("Mouth", rest, Ball(), kMouth, Vec3(0), Vec3(mouth, mouth * 0.62f, 0.08f));
            Part("Tongue", rest, Ball(), kTongue, Vec3(0, -mouth * 0.14f, -0.02f),
                 Vec3(mouth * 0.55f, mouth * 0.28f, 0.06f));
            break;
        case 2:  // a little o of surprise
            Part("Mouth", rest, Ball(), kMouth, Vec3(0), Vec3(mouth * 0.42f, mouth * 0.5f, 0.08f));
            break;
        default:  // a grin with a tooth
            Part("Mouth", rest, Pill(), kMouth, Vec3(0), Vec3(mouth * 1.1f, mouth * 1.3f, 0.08f));
            Part("Tooth", rest, Ball(), kWhite, Vec3(mouth * 0.16f, mouth * 0.1f, -0.03f),
                 Vec3(mouth * 0.24f, mouth * 0.2f, 0.04f));
            break;
    }
}

// Each enabling draws a fresh wait, so faces enabled together don't blink in step.
void TallycubeFace::OnEnable() { m_untilBlink = Random::Range(1.0f, 4.0f); }

void TallycubeFace::Speak(std::shared_ptr<const MouthShapes> shapes) {
    // This must come first: SetTalking clears the shapes, so storing them before it would lose
    // them and leave the mouth chattering.
    SetTalking(true);
    m_shapes = std::move(shapes);
}

float TallycubeFace::Openness() const {
    if (!m_shapes) return 0.35f + 0.65f * std::abs(std::sin(m_talkTime * 19));  // about six syllables a second
    switch (m_shapes->At(m_talkTime)) {
        case Mouth::Rest:
            return 0.12f;
        case Mouth::Narrow:
            return 0.4f;
        case Mouth::Open:
            return 0.75f;
        case Mouth::Wide:
            return 1.0f;
        case Mouth::Round:
            return 0.6f;
    }
    return 0;
}

void TallycubeFace::SetTalking(bool talking) {
    m_talking = talking;
    // The openness is not reset, so the next line eases on from where the last one stopped.
    m_talkTime = 0;
    m_shapes = {};
    if (m_restingMouth) m_restingMouth->SetActive(!talking);
    if (m_talkingMouth) m_talkingMouth->SetActive(talking);
}

void TallycubeFace::OnUpdate() {
    if (m_eyes.empty()) return;
    const float step = Time::delta();
    if (m_talking && m_talkingMouth) {
        m_talkTime += step;
        // eased a little towards each new shape, so the jaw never snaps
        m_openness += (Openness() - m_openness) * std::min(1.0f, step * 30);
        // a round mouth is narrower than a wide one as well as taller
        const bool round = m_shapes && m_shapes->At(m_talkTime) == Mouth::Round;
        m_talkingMouth->transform().SetLocalScale({round ? 0.7f : 1.0f, m_openness, 1});
    }
    // While the eyes are shut the wait for the next blink stands still; it runs on from the frame
    // after they open.
    if (m_blinkLeft > 0) {
        m_blinkLeft -= step;
        if (m_blinkLeft <= 0) Squash(1);
        return;
    }
    m_untilBlink -= step;
    if (m_untilBlink <= 0) Blink();
}

// A call during a blink starts the shut time again, and each call draws a new wait, so a blink
// asked for from outside also puts off the next one.
void TallycubeFace::Blink() {
    m_blinkLeft = kBlinkTime;
    m_untilBlink = Random::Range(2.0f, 5.5f);
    Squash(0.1f);
}

void TallycubeFace::Squash(float openness) {
    for (const auto& eye : m_eyes) {
        // The scale is set outright, which works because Grow leaves the sockets at scale 1.
        if (eye) eye->transform().SetLocalScale({1, openness, 1});
    }
}

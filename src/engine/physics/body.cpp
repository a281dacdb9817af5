/*
 * Moves bodies on the fixed step, draws them between steps, and reports when trigger colliders
 * meet or part. Three stages share the list of enabled bodies: Restore puts the stepped positions
 * back, Step moves the bodies and then compares colliders, and Show writes in-between positions
 * for drawing. The first body enabled registers these stages with the world. Contacts are kept
 * from step to step in a second list, which is how a new overlap is told from a continuing one.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

// A pair of colliders that overlapped at the last step. `seen` is cleared at the start of a step
// and set when the pair is met again; a pair still unseen at the end has parted.
struct Contact {
    Ref<Collider> a, b;
    bool seen = false;
};

// An entry may have become empty since it was added, so the loops test each Ref before using it.
PerRun<std::vector<Ref<Rigidbody>>> s_bodies;
PerRun<std::vector<Contact>> s_contacts;
PerRun<bool> s_installed;

void Tell(Collider& self, Collider& other, bool enter) {
    // Handlers may deactivate the object they sit on: walk a copy.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : self.gameObject().components()) {
        if (dynamic_cast<ITriggerHandler*>(component.get())) listeners.emplace_back(component.get());
    }
    for (const auto& listener : listeners) {
        // An earlier handler in this loop may have destroyed or switched off this listener.
        if (!listener || !listener->running()) continue;
        auto* handler = dynamic_cast<ITriggerHandler*>(listener.get());
        if (enter) {
            handler->OnTriggerEnter(other);
        } else {
            handler->OnTriggerExit(other);
        }
        // Once a handler has switched off either collider, the remaining listeners are not told.
        if (!self.running() || !other.running()) return;
    }
}

// Empty when no body carries the collider. Several colliders may share one body.
Ref<Rigidbody> BodyOf(const Collider& collider) { return collider.gameObject().GetInParent<Rigidbody>(); }

}  // namespace

// Keeps three positions for a body: m_current is where the last step left it, m_previous where its
// glide starts, and m_shown what was last written for drawing. The transform holds the drawn
// position between frames, so Restore has to run before the steps, or they would start from a
// point short of the real one.
struct BodySteps {
    /// Puts each interpolated body back where the last step left it, unless something moved it since.
    static void Restore() {
        for (const auto& body : *s_bodies) {
            if (!body || !body->interpolate || !body->m_placed) continue;
            Transform& at = body->transform();
            // An exact comparison works here because m_shown was read back from the transform
            // after it was written.
            if (at.position() == body->m_shown) {
                at.SetPosition(body->m_current);
            } else {
                // Both ends take the new place, so the body does not glide there from the old one.
                body->m_previous = body->m_current = at.position();
            }
        }
    }

    static void Step() {
        // The loop walks a copy, so a change to the list while bodies move cannot upset it.
        for (const auto& body : std::vector(*s_bodies)) {
            if (!body || !body->running()) continue;
            Transform& at = body->transform();
            const Vec3 from = at.position();
            const Vec3 to = from + body->velocity * Time::kFixedStep;
            if (body->velocity != Vec3(0)) at.SetPosition(to);
            // Whatever moved it since the last step (code on the fixed step too) is part of this step's glide.
            body->m_previous = body->m_placed ? body->m_current : to;
            // Read after the move, so it includes what other code did. A body left at x = 2, set
            // to 5 by code on the fixed step and moved 1 by its velocity, glides from 2 to 6.
            body->m_current = at.position();
            body->m_placed = true;
        }
        Contacts();
    }

    static void Show() {
        // Beyond 1 the body would be drawn ahead of where it has been stepped to.
        const float fraction = std::clamp(Time::fixedFraction(), 0.0f, 1.0f);
        for (const auto& body : *s_bodies) {
            if (!body || !body->interpolate || !body->m_placed) continue;
            if (body->transform().position() != body->m_current) {
                // Placed by hand since the last step: it stands there.
                body->m_previous = body->m_current = body->m_shown = body->transform().position();
                continue;
            }
            // With m_previous at x = 1, m_current at x = 2 and a fraction of 0.25, the body is
            // drawn at 1.25; Restore later puts it back to 2.
            body->m_shown = glm::mix(body->m_previous, body->m_current, fraction);
            body->transform().SetPosition(body->m_shown);
            // Read back: the transform may round what it was given.
            body->m_shown = body->transform().position();
        }
    }

    // Finds the overlapping pairs first, then brings the contact list up to date, and calls
    // handlers last, so that what they switch on or off cannot disturb the search.
    static void Contacts() {
        auto& contacts = *s_contacts;
        for (auto& contact : contacts) contact.seen = false;
        const auto all = Collider::All();
        std::vector<Contact> entered;
        for (const auto& mover : all) {
            if (!mover || !mover->running()) continue;
            const Ref<Rigidbody> body = BodyOf(*mover);
            if (!body || !body->running()) continue;
            for (const auto& other : all) {
                if (!other || other.get() == mover.get() || !other->running()) continue;
                // At least one of the two must be a trigger; two solid colliders make no contact.
                if (!mover->isTrigger && !other->isTrigger) continue;
                const Ref<Rigidbody> otherBody = BodyOf(*other);
                // A pair of moving colliders is met once, from the earlier of the two.
                if (otherBody && otherBody->running()) {
                    // Colliders under the same body make no contact with each other.
                    if (otherBody.get() == body.get() || other.get() < mover.get()) continue;
                }
                if (!Physics::Overlap(*mover, *other)) continue;
                // Matched in either order, because the roles can swap between steps, as when a
                // body is enabled on the other collider. Otherwise a lasting contact would be
                // entered a second time.
                auto known = std::ranges::find_if(contacts, [&](const Contact& c) {
                    return (c.a.get() == mover.get() && c.b.get() == other.get()) ||
                           (c.a.get() == other.get() && c.b.get() == mover.get());
                });
                if (known != contacts.end()) {
                    known->seen = true;
                } else {
                    entered.push_back({mover, other, true});
                }
            }
        }
        // A contact whose collider was switched off or destroyed ends without a word, as it does when a pooled
        // object is put away; one that drew apart hears of it.
        std::vector<Contact> left;
        // A pair also goes unseen when its last running body is switched off. If both colliders
        // still run, they hear an exit.
        std::erase_if(contacts, [&](const Contact& c) {
            if (c.seen) return false;
            if (c.a && c.b && c.a->running() && c.b->running()) left.push_back(c);
            return true;
        });
        for (const auto& contact : entered) contacts.push_back(contact);
        for (const auto& contact : left) {
            // Checked before every call, since any handler before it may have switched off one of
            // the pair.
            if (contact.a && contact.b && contact.a->running() && contact.b->running())
                Tell(*contact.a, *contact.b, false);
            if (contact.a && contact.b && contact.a->running() && contact.b->running())
                Tell(*contact.b, *contact.a, false);
        }
        // Exits are told before enters: a body that passes from one trigger straight into another
        // leaves the first before it enters the second.
        for (const auto& contact : entered) {
            if (contact.a && contact.b && contact.a->running() && contact.b->running())
                Tell(*contact.a, *contact.b, true);
            if (contact.a && contact.b && contact.a->running() && contact.b->running())
                Tell(*contact.b, *contact.a, true);
        }
    }
};

void Rigidbody::Bind(Fields& fields) { FIELDS(velocity, interpolate); }

const std::vector<Ref<Rigidbody>>& Rigidbody::All() { return s_bodies; }

void Rigidbody::OnEnable() {
    if (!std::exchange(*s_installed, true)) {
        World::AddSystem(World::Phase::Begin, &BodySteps::Restore);
        World::AddSystem(World::Phase::Physics, &BodySteps::Step);
        World::AddSystem(World::Phase::Layout, &BodySteps::Show);
    }
    std::erase_if(*s_bodies, [](const Ref<Rigidbody>& each) { return !each; });
    s_bodies->emplace_back(this);
    // Forgets positions from an earlier enabling, so the first step starts no glide from there.
    m_placed = false;
}

void Rigidbody::OnDisable() {
    // Leaves the object where it was stepped to, not at the in-between point it was drawn at. An
    // object that was moved since then stays where it was put.
    if (m_placed && interpolate && transform().position() == m_shown) transform().SetPosition(m_current);
    std::erase_if(*s_bodies, [this](const Ref<Rigidbody>& each) { return !each || each.get() == this; });
}

namespace Physics {

// A mesh is tested by its faces against the other collider's world box, and two meshes each
// against the other's box. Other shapes count as their world boxes, so a sphere meets whatever its
// box meets.
bool Overlap(const Collider& a, const Collider& b) {
    const auto* meshA = dynamic_cast<const MeshCollider*>(&a);
    const auto* meshB = dynamic_cast<const MeshCollider*>(&b);
    if (meshA && !meshB) return meshA->Overlaps(b.bounds());
    if (meshB && !meshA) return meshB->Overlaps(a.bounds());
    if (meshA && meshB) return meshA->Overlaps(meshB->bounds()) && meshB->Overlaps(meshA->bounds());
    return a.bounds().Intersects(b.bounds());
}

int contactCount() { return int(s_contacts->size()); }

}  // namespace Physics

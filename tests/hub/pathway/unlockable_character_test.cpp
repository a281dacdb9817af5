/*
 * Builds a small object from inline YAML, switches it on and checks what its character component
 * does. One helper makes the object with or without the particle child, and each test activates it
 * itself. The first then steps time across the pop-in delay, while the second reads the error log.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "characters/letters/lettercube.h"
#include "engine/content/content.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "hub/pathway/unlockable_character.h"
#include "support/world_fixture.h"

using namespace Hub;

namespace {

class UnlockableCharacterTest : public WorldFixture {
protected:
    // The optional stars line is appended to the YAML text, so its two-space indent must match the
    // Letter entry to land in the same children list.
    Ref<GameObject> Build(bool stars) {
        RegisterTypes();
        auto source = std::make_shared<Template>();
        source->data = Data::ParseYaml(std::string(R"(
name: Won
active: false
components: {UnlockableCharacter: {_lettercube: Letter, _popInDelay: 0.4}}
children:
  - {name: Letter, components: {Lettercube: {}}}
)") + (stars ? "  - {name: Particles - New Character Stars, components: {ParticleSystem: {}}}\n" : ""),
                                       "test.template.yaml");
        return Instantiate(source);
    }
};

TEST_F(UnlockableCharacterTest, ShowingItPopsTheLetterInAfterItsDelay) {
    const auto won = Build(true);
    won->SetActive(true);
    const auto character = won->Get<UnlockableCharacter>();
    ASSERT_TRUE(character->hasParticles());
    character->Show();
    const auto letter = won->Find("Letter");
    // 0.3 is still short of the 0.4 delay, so the scale is near zero; the next step brings the
    // total to 0.9.
    Step(0.3f);
    EXPECT_NEAR(letter->transform().localScale().x, 0, 1e-3f);
    Step(0.6f);
    EXPECT_NEAR(letter->transform().localScale().x, 1, 1e-3f);
}

TEST_F(UnlockableCharacterTest, WithoutItsStarsItSaysSo) {
    const auto won = Build(false);
    won->SetActive(true);
    // Comparing whole lists means this must be the sole error, matched letter for letter, capitals
    // included.
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"COuld not find particles"});
}

}  // namespace

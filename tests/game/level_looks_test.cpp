#include <gtest/gtest.h>

#include <string>

#include "engine/anim/sprite_renderer.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/hazards/platforms.hpp"
#include "tests/game/as_played_fixture.hpp"

// Every variant that behaves differently looks different in the shipped levels: an unstunnable
// monster wears its red tint, a falling pad its cracks, a ferry or a lift its arrows.
namespace Velbrin::testing {
namespace {

class LevelLooksTest : public AsPlayedTest {};

bool hasMark(const engine::Object& pad, const std::string& sprite) {
  for (const auto* r : pad.getComponentsInChildren<engine::SpriteRenderer>(true))
    if (r->sprite == sprite) return true;
  return false;
}

TEST_F(LevelLooksTest, UnstunnableMonstersAndEachKindOfPadHaveTheirOwnLook) {
  int unstunnable = 0, pads = 0;
  for (int index = 9; index <= 48; ++index) {
    if ((index - 8) % 10 == 0) continue;  // the boss levels
    start(index);
    idle(1);
    for (EnemyAI* foe : eng().findObjectsOfType<EnemyAI>()) {
      const auto* sprite = foe->getComponent<engine::SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      const bool tinted = sprite->color.g < 0.9f;
      EXPECT_EQ(tinted, foe->animasiType == Animasi::gada_stun) << sceneName() << " " << foe->object().name();
      unstunnable += foe->animasiType == Animasi::gada_stun;
    }
    for (PadFall* pad : eng().findObjectsOfType<PadFall>()) {
      EXPECT_TRUE(hasMark(pad->object(), "pad_cracks")) << sceneName();
      ++pads;
    }
    for (PadMovement* pad : eng().findObjectsOfType<PadMovement>()) {
      EXPECT_TRUE(hasMark(pad->object(), "pad_arrows_h") || hasMark(pad->object(), "pad_arrows_v"))
          << sceneName();
      ++pads;
    }
  }
  EXPECT_GT(unstunnable, 10);
  EXPECT_GT(pads, 40);
}

}  // namespace
}  // namespace Velbrin::testing

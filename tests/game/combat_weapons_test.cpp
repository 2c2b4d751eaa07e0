/*
 * Tests the hero's sword and shuriken against monsters and obstacles, and the look of the equipped
 * sword. Sword hits are made by calling the sword's onTriggerEnter with the monster's body, so
 * counters and cooldowns advance at chosen frames; shurikens fly and collide through the running
 * engine. The counts towards a critical and a stun live on the sword, not on the monster, and so
 * carry over from one hit to the next. The shown number and the health lost are checked apart,
 * because a critical doubles just the number.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "game/player/color_slash_controller.hpp"
#include "game/player/shuriken_controller.hpp"
#include "game/player/sword_change.hpp"
#include "game/state/shop_manager.hpp"
#include "tests/game/combat_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

class SwordHits : public CombatTest {
 protected:
  // A monster that stands still in front of the hero, hard to kill.
  EnemyAI* standingMonster(Animasi kind = Animasi::ada_stun) {
    EnemyAI* m = spawnMonster({hero->object().position().x + 6, 0});
    m->speed = 0;
    m->animasiType = kind;
    frames(2);
    // Set after the two frames, when the health by difficulty is already in place and can no
    // longer overwrite it. It is large enough for the longest run of hits here, 25.
    m->HealthPoint = 100000;
    return m;
  }
  // One sword hit; returns the damage it dealt.
  int hit(EnemyAI* m) {
    // The damage is drawn during the hit, so damageSword is read after the call. The check holds
    // for a critical as well: a draw of 40 takes 40 health although the number reads 80.
    const int before = m->HealthPoint;
    sword->onTriggerEnter(bodyOf(m));
    EXPECT_GT(hero->damageSword, 0) << "a fresh damage draw";
    EXPECT_EQ(before - m->HealthPoint, hero->damageSword) << "the health lost is the plain damage";
    return hero->damageSword;
  }
  void expectFourPlainThenACritical(EnemyAI* m) {
    for (int k = 1; k <= 5; ++k) {
      const int d = hit(m);
      const auto* text = number()->getComponentInChildren<engine::TextMesh>(true);
      // Text, size and the Critical flag are read from the shared template, so a plain hit after a
      // critical also shows that the size went back from 30 to 20.
      if (k < 5) {
        EXPECT_EQ(text->text, "-" + std::to_string(d)) << "hit " << k;
        EXPECT_FALSE(sword->Critical);
        EXPECT_FLOAT_EQ(text->fontSize, 20);
      } else {
        EXPECT_EQ(text->text, "Critical -" + std::to_string(2 * d));
        EXPECT_TRUE(sword->Critical);
        EXPECT_FLOAT_EQ(text->fontSize, 30);
        EXPECT_EQ(text->color, (engine::Color{1, 0, 0, 1}));
      }
      frames(1);
    }
  }
};

TEST_F(SwordHits, EveryFifthHitIsACriticalAndAKillRestartsTheCount) {
  EnemyAI* first = standingMonster();
  const int numbersBefore = countNamed("DamageText(Clone)");
  expectFourPlainThenACritical(first);
  EXPECT_EQ(countNamed("DamageText(Clone)"), numbersBefore + 5) << "one number per hit";

  // The count is 1 after this hit and would be 2 after the killing one. Without the restart the
  // next critical would then come on the third hit of the new round, not the fifth.
  hit(first);  // one towards the next critical
  first->HealthPoint = 1;
  // Taken before the kill, because the plain pointer must not be used once the monster has been
  // removed.
  engine::Ref<EnemyAI> dying = first;
  hit(first);
  EXPECT_EQ(sword->Crit_count, 0);
  frames(1);
  EXPECT_FALSE(dying) << "removed at the end of the killing frame";

  expectFourPlainThenACritical(standingMonster());
}

TEST_F(SwordHits, TheTenthHitStunsAndHitsWhileStunnedDoNotCount) {
  EnemyAI* m = standingMonster();
  for (int k = 1; k <= 9; ++k) {
    hit(m);
    frames(1);
    ASSERT_FALSE(m->stunned) << "hit " << k;
  }
  hit(m);
  frames(1);
  EXPECT_TRUE(m->stunned);
  EXPECT_EQ(sword->KnockCount, 0);
  frames(1);
  EXPECT_EQ(m->speed, 0);
  EXPECT_TRUE(m->anim->getBool("Stunned"));
  for (int k = 0; k < 5; ++k) hit(m);
  EXPECT_EQ(sword->KnockCount, 0) << "hits on a stunned monster are not counted";
  // 125 frames are 2.08 s, just past the end of the stun.
  frames(125);  // the stun lasts 2 s
  EXPECT_FALSE(m->stunned);

  EnemyAI* tough = standingMonster(Animasi::gada_stun);
  // 25 hits would be enough for two stuns at ten hits each.
  for (int k = 0; k < 25; ++k) {
    hit(tough);
    frames(1);
    ASSERT_FALSE(tough->stunned);
  }
  EXPECT_EQ(sword->KnockCount, 0) << "a monster that cannot be stunned never counts";
}

TEST_F(SwordHits, ComboHitsKnockBackAtMostOncePerHalfSecond) {
  EnemyAI* m = standingMonster();
  auto comboHit = [&](int combo) {
    hero->comboCount = combo;
    hit(m);
  };
  comboHit(1);
  // delay holds the time from which the next knock-back is allowed, so an unchanged value proves
  // that a hit did not knock back.
  const double firstStamp = sword->delay;
  EXPECT_DOUBLE_EQ(firstStamp, eng().time().time + 0.5) << "the first combo hit already knocks back";
  EXPECT_FLOAT_EQ(m->rb->velocity().x, 8) << "backwards from a monster facing left";
  frames(12);  // 0.2 s: the knock-back is over, its cooldown is not
  EXPECT_FLOAT_EQ(m->rb->velocity().x, 0);
  comboHit(2);
  EXPECT_DOUBLE_EQ(sword->delay, firstStamp);
  EXPECT_FLOAT_EQ(m->rb->velocity().x, 0);
  // 12 + 24 frames are 0.6 s, past the cooldown. The next hit is therefore held back by its combo
  // count of 0 alone, and the one after it, with 3, knocks back at once.
  frames(24);
  comboHit(0);
  EXPECT_DOUBLE_EQ(sword->delay, firstStamp) << "no knock-back outside a combo";
  comboHit(3);
  EXPECT_DOUBLE_EQ(sword->delay, eng().time().time + 0.5);
}

class Shuriken : public CombatTest {
 protected:
  ShurikenController* throwOne(Vec2 at) {
    engine::Object* s = eng().instantiate(*eng().loadTemplate("Shuriken_0"), at, 0, levelRoot);
    auto* c = s->getComponent<ShurikenController>();
    // The number and the spark are filled in before the first frame, so they are there when the
    // shuriken hits.
    c->textDamage = number();
    c->EfekHitEnemy = eng().loadTemplate("HitSpark");
    return c;
  }
};

TEST_F(Shuriken, FliesTheWayTheHeroFacedWhenItWasMade) {
  hero->facingRight = false;
  engine::Ref<ShurikenController> s = throwOne(hero->object().position() + Vec2{-1, 0.5f});
  // The hero turns before any frame has run, so the flight to the left shows that the direction
  // was taken while the shuriken was being made.
  hero->facingRight = true;
  const float x0 = s->object().position().x;
  frames(6);
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->rb->velocity().x, -s->speed);
  EXPECT_LT(s->object().position().x, x0);
  // With the 6 frames before, this makes 66, or 1.1 s.
  frames(60);
  EXPECT_FALSE(s) << "gone a second after it was thrown";
}

TEST_F(Shuriken, DamagesAMonsterAndBreaksOnIt) {
  EnemyAI* m = spawnMonster({hero->object().position().x + 5, 0});
  m->speed = 0;
  frames(2);
  const int health = m->HealthPoint;
  engine::Ref<ShurikenController> s = throwOne(hero->object().position() + Vec2{1, 0});
  frames(20);
  EXPECT_FALSE(s);
  EXPECT_EQ(health - m->HealthPoint, hero->damageShuriken);
  EXPECT_EQ(countNamed("HitSpark(Clone)"), 1);
  // Either number is accepted, as the hit may be a critical. With 30 damage the text is "-30" or
  // "Critical -60", while the health lost is 30 in both cases.
  const std::string d = std::to_string(hero->damageShuriken), d2 = std::to_string(2 * hero->damageShuriken);
  EXPECT_TRUE(numberText() == "-" + d || numberText() == "Critical -" + d2) << numberText();
}

TEST_F(Shuriken, BreaksOnObstaclesByLayerOrTagAndPassesOtherThings) {
  struct Case {
    const char* layer;
    const char* tag;
    bool breaks;
  };
  const Case cases[] = {{"Ground", "Untagged", true}, {"Pad", "Untagged", true}, {"Axe", "Untagged", true},
                        {"Default", "gear", true},    {"Default", "laser", true}, {"Default", "Untagged", false}};
  for (const Case& c : cases) {
    const Vec2 from = hero->object().position() + Vec2{1, 0};
    // The box is 0.5 wide and centred 3 units ahead, so its near face is 2.75 from the throw; its
    // height of 3 keeps the shuriken from missing it.
    engine::Object* box = addBox("Obstacle", from + Vec2{3, 0}, {0.5f, 3}, c.layer, c.tag);
    const int hits = plays(hitSound());
    engine::Ref<ShurikenController> s = throwOne(from);
    s->kena_objek = hitSound();
    frames(15);
    EXPECT_EQ(!s, c.breaks) << c.layer << " " << c.tag;
    EXPECT_EQ(plays(hitSound()) - hits, c.breaks ? 1 : 0) << c.layer << " " << c.tag;
    // A shuriken that passed is still flying after 15 frames, a quarter of its second, and would
    // otherwise reach into the next case.
    if (s) eng().destroyNow(&s->object());
    eng().destroyNow(box);
    frames(1);
  }
}

// The equipped sword's picture and glow, and the slash tint, by the first equipped flag.
TEST_F(CombatTest, SwordLookAndSlashTintFollowTheEquippedSword) {
  ShopManager* shop = ShopManager::Instance();
  ASSERT_NE(shop, nullptr);
  bool* picks[] = {&shop->pick_sword[0], &shop->pick_sword[1], &shop->pick_sword[2], &shop->pick_sword[3],
                   &shop->pick_sword[4], &shop->pick_sword[5], &shop->pick_sword[6]};
  const engine::Color yellow{1, 235 / 255.0f, 4 / 255.0f, 1}, red{1, 0, 0, 1};
  struct Case {
    int equipped;
    const char* picture;
    int glow;
    engine::Color tint;
  };
  // Swords 0 to 2 share glow 0, and from sword 3 on the glow is the sword's index less 2, so sword
  // 5 lights glow 3. With -1 no flag is set and the look is that of sword 0.
  const Case cases[] = {{-1, "s0", 0, yellow},
                        {0, "s0", 0, yellow},
                        {2, "s2", 0, yellow},
                        {3, "s3", 1, red},
                        {4, "s4", 2, {1, 100 / 255.0f, 0, 1}},
                        {5, "s5", 3, red},
                        {6, "s6", 4, {75 / 255.0f, 200 / 255.0f, 230 / 255.0f, 1}}};
  for (const Case& c : cases) {
    // Rewrites all seven flags, so nothing of the previous case stays equipped.
    for (int k = 0; k < 7; ++k) *picks[k] = k == c.equipped;
    // Pictures and glows are assigned inside the batch. The checks follow its end with no frame
    // between, so the look must have been applied by the time endCreationBatch returns.
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject("SwordSprite", levelRoot);
    auto* look = o->addComponent<SwordChange>();
    look->SwordPick = o->addComponent<engine::SpriteRenderer>();
    for (int k = 0; k < 7; ++k) look->Sword[k] = "s" + std::to_string(k);
    engine::Ref<engine::Object>* glows[] = {&look->particleSword_012, &look->particleSword_3, &look->particleSword_4,
                                            &look->particleSword_5, &look->particleSword_6};
    for (auto* g : glows) *g = eng().createObject("Glow", o);
    engine::Object* slash = eng().createObject("Slash", levelRoot);
    auto* particles = slash->addComponent<engine::ParticleSystem>();
    slash->addComponent<ColorSlashController>();
    eng().endCreationBatch();

    EXPECT_EQ(look->SwordPick->variant, c.picture) << c.equipped;
    for (int k = 0; k < 5; ++k) EXPECT_EQ((*glows[k])->activeSelf(), k == c.glow) << c.equipped << " glow " << k;
    EXPECT_EQ(particles->startColor, c.tint) << c.equipped;
    eng().destroyNow(o);
    eng().destroyNow(slash);
  }
}

}  // namespace
}  // namespace Velbrin::testing

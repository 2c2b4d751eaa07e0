/*
 * Gives combat tests an armed hero, monsters to fight and helpers to place and count objects. The
 * constructor registers the component types, SetUp then wires foot, sword and coin onto the built
 * level and plays the intro, and each test spawns what it needs. The damage number is one shared
 * template, from which a test reads the text of the last hit.
 */
#pragma once
#include <string>

#include "engine/anim/register_types.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/register_types.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/player/sword_controller.hpp"
#include "game/progress/level_manager.hpp"
#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {

// The code-built level with the hero's foot sensor and sword behaviour wired as in the hero
// prefab, the floor tagged "ground" as the level builder tags it, and monsters from the real
// "Monster" template whose coins are a counted stand-in.
class CombatTest : public LevelTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the types are registered before
  // components are added there and templates are loaded.
  CombatTest() {
    engine::registerPhysicsTypes();
    engine::registerAnimTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
  }
  void SetUp() override {
    buildLevel();
    levelRoot->find("Ground")->setTag("ground");
    hero->object().setTag("Player");
    engine::Object* foot = hero->groundCheck.get();
    foot->setTag("GroundCheck");
    foot->setLayer(engine::Layers::index("Player"));
    auto* sensor = foot->addComponent<engine::CircleCollider2D>();
    sensor->isTrigger = true;
    sensor->radius = 0.25f;
    engine::Object* swordObject = levelRoot->find("Hero/Sword");
    swordObject->setTag("Player2");
    swordObject->setLayer(engine::Layers::index("Player"));
    sword = swordObject->addComponent<swordController>();
    sword->textDamage = number();
    coin = eng().createAssetObject("TestCoin");
    playIntro();
  }

  // Hands out the template itself, not a clone. The text of a hit is written there, so numberText
  // has to be read before the next hit replaces it.
  engine::Object* number() { return eng().loadTemplate("DamageText"); }
  std::string numberText() { return number()->getComponentInChildren<engine::TextMesh>(true)->text; }

  // A monster standing at `at` (its feet), facing right or left.
  EnemyAI* spawnMonster(engine::Vec2 at, bool faceRight = false) {
    engine::Object* templ = eng().loadTemplate("Monster");
    engine::Object* o = eng().instantiate(*templ, at, 0, levelRoot);
    auto* ai = o->getComponent<EnemyAI>();
    ai->moveRight = faceRight;
    // Assigned before any frame runs, so a death pays with coins that countNamed finds as
    // "TestCoin(Clone)".
    ai->GoldReward = coin;
    return ai;
  }
  engine::Collider& bodyOf(EnemyAI* m) { return *m->getComponent<engine::BoxCollider2D>(); }

  // The position is the middle of the box: centre {40, 4.5} and size {6, 1} reach from x 37 to 43
  // and from y 4 to 5.
  engine::Object* addBox(const char* name, engine::Vec2 centre, engine::Vec2 size,
                         const char* layer = "Ground", const char* tag = "ground") {
    engine::Object* o = eng().createObject(name, levelRoot);
    o->setLayer(engine::Layers::index(layer));
    o->setTag(tag);
    o->setPosition(centre);
    o->addComponent<engine::BoxCollider2D>()->size = size;
    return o;
  }

  // Looks at the scene's roots and the direct children of levelRoot; an object nested deeper is
  // not counted.
  int countNamed(const std::string& name) {
    int n = 0;
    for (engine::Object* r : eng().roots())
      if (r->name() == name) ++n;
    for (engine::Object* c : levelRoot->children())
      if (c->name() == name) ++n;
    return n;
  }

  engine::Ref<swordController> sword;
  engine::Object* coin = nullptr;
};

}  // namespace Velbrin::testing

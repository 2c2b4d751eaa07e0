/*
 * Stands up a small playable level in memory for the tests that derive from it. The constructor
 * adds the subsystems to the engine and loads a scene; a test then calls buildLevel, which wires
 * the objects together inside one creation batch, and usually playIntro, which runs 240 frames,
 * four seconds at 60 per second. From there a test changes the hero or the manager, advances
 * frames and reads the result from the kept references, or from the list of plays the audio
 * backend records. The hero, manager and display pointers are empty until buildLevel has run.
 */
#pragma once
#include <memory>

#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/core/layers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_dead_controller.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {

// A level built in code: ground, a hero with body, foot point and sword area, the level play
// manager with its display, and the frame's subsystems (input first, physics, animation, audio
// on the null backend).
class LevelTest : public GameTest {
 protected:
  LevelTest() {
    input = &eng().add(std::make_unique<engine::Input>());
    physics = &eng().add(std::make_unique<engine::PhysicsWorld>(eng()));
    animation = &eng().add(std::make_unique<engine::AnimationSystem>(eng()));
    // Uses the backend member, which is ready here because member initialisers run before the
    // constructor's body.
    audio = &eng().add(std::make_unique<engine::Audio>(eng(), backend));
    load("sample", 1);
  }

  // Builds the level's objects; the hero drops in from y = 20 onto the ground at y = 0.
  void buildLevel(bool lastLevel = false) {
    // The batch stays open until all fields below are assigned, so that components starting up
    // when it closes find their references in place.
    eng().beginCreationBatch();
    levelRoot = eng().createObject("Level");
    engine::Object* ground = eng().createObject("Ground", levelRoot);
    ground->setLayer(engine::Layers::index("Ground"));
    ground->setPosition({0, -1});
    // Centred at y = -1 and 2 high, so the top surface lies at y = 0; the width of 400 spans x
    // from -200 to 200.
    ground->addComponent<engine::BoxCollider2D>()->size = {400, 2};

    engine::Object* ui = eng().createObject("CanvasGame", levelRoot);
    canvasGame = ui->addComponent<engine::Canvas>();
    engine::Object* failed = eng().createObject("CanvasFailed", levelRoot);
    canvasFailed = failed->addComponent<engine::Canvas>();
    // The failed and win panels start inactive, so a test can tell that a panel was shown by its
    // object becoming active.
    failed->setActive(false);
    engine::Object* win = eng().createObject("CanvasWin", levelRoot);
    win->addComponent<engine::Canvas>();
    win->setActive(false);
    engine::Object* bar = eng().createObject("HealthBar", ui);
    healthBar = bar->addComponent<engine::Slider>();
    engine::Object* fill = eng().createObject("Fill", bar);
    fill->addComponent<engine::Image>();
    timer = eng().createObject("Timer", ui);
    timer->addComponent<engine::Text>();

    engine::Object* managerObject = eng().createObject("GameManager", levelRoot);
    manager = managerObject->addComponent<GameManager>();
    manager->CanvasGame = canvasGame;
    manager->CanvasFailed = canvasFailed;
    manager->CanvasWin = win->getComponent<engine::Canvas>();
    manager->healthBar = healthBar;
    manager->Fill_darah = fill;
    manager->textTimer = timer;
    manager->LastLevel = lastLevel;
    auto* sfx = eng().createObject("Sfx", levelRoot)->addComponent<SfxManager>();
    (void)sfx;

    engine::Object* heroObject = eng().createObject("Hero", levelRoot);
    heroObject->setLayer(engine::Layers::index("Player"));
    auto* body = heroObject->addComponent<engine::Rigidbody2D>();
    body->freezeRotation = true;
    auto* heroBox = heroObject->addComponent<engine::BoxCollider2D>();
    heroBox->size = {1, 2};
    heroBox->friction = 0;  // the hero slides along walls and floors; its speed is set each step
    engine::Object* foot = eng().createObject("groundCheck", heroObject);
    // The hero's box is 2 high, so one unit below the centre is its bottom edge: with the hero
    // standing at y = 1, this point is at y = 0.
    foot->setLocalPosition({0, -1});
    engine::Object* sword = eng().createObject("Sword", heroObject);
    auto* swordArea = sword->addComponent<engine::CircleCollider2D>();
    swordArea->isTrigger = true;
    // The sword's area and the death controller below both start disabled, and nothing in this
    // class turns either on.
    swordArea->setEnabled(false);
    hero = heroObject->addComponent<PlayerController>();
    hero->groundCheck = foot;
    hero->groundRadius = 0.2f;
    // Only the Ground layer counts. The foot point touches the hero's own box, which is on the
    // Player layer and so must stay out of the mask.
    hero->whatIsGround = {engine::Layers::mask({"Ground"})};
    hero->SwordCollider = swordArea;
    hero->jumpForce = 20;
    hero->JumpValue = 1;
    hero->maxComboDelay = 0.9f;
    hero->kena_enemy = hitSound();
    auto* death = heroObject->addComponent<PlayerDeadController>();
    death->setEnabled(false);
    eng().endCreationBatch();
  }

  // Frames until the hero has dropped in, landed and the display is on.
  void playIntro() { frames(240); }

  static const engine::AudioClip* hitSound() {
    // A function-local static: the clip is registered on the first call, and later calls in the
    // same process get the same pointer.
    static const engine::AudioClip* clip = [] {
      engine::AudioClip c;
      c.name = "test_hit";
      c.lengthSeconds = 0.2;
      return engine::AudioClips::add(c);
    }();
    return clip;
  }
  // Matches by clip name and counts from the start of the test, since the backend belongs to the
  // fixture and its list grows. Tests therefore compare running totals.
  int plays(const engine::AudioClip* clip) const {
    int n = 0;
    for (const auto& p : backend.plays())
      if (p.clip == clip->name) ++n;
    return n;
  }
  engine::ScriptedInput& script() { return input->script(); }

  engine::NullAudioBackend& backend = eng().addAs<engine::AudioBackend>(std::make_unique<engine::NullAudioBackend>());
  engine::Input* input = nullptr;
  engine::PhysicsWorld* physics = nullptr;
  engine::AnimationSystem* animation = nullptr;
  engine::Audio* audio = nullptr;
  // Parent of everything buildLevel makes, so destroying it clears the level and buildLevel can be
  // called again.
  engine::Object* levelRoot = nullptr;
  engine::Object* timer = nullptr;
  // These references test false once their target is gone; the raw pointers above give no such
  // sign and must not be used after levelRoot is destroyed.
  engine::Ref<engine::Canvas> canvasGame, canvasFailed;
  engine::Ref<engine::Slider> healthBar;
  engine::Ref<GameManager> manager;
  engine::Ref<PlayerController> hero;
};

}  // namespace Velbrin::testing

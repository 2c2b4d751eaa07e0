#pragma once
#include <string>

#include "engine/anim/animation_library.hpp"
#include "engine/anim/register_types.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/register_types.hpp"
#include "engine/ui/text.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/button_finish_line_controller.hpp"
#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {

// The level built in code, with the level base's pieces the finish line, the pickups and the
// power-up rely on: a win panel with its three counters and one button, the power-up button
// (tagged "btnEfek", active until it hides itself), the world text holder "Canvas", and a
// sprite on the hero tagged "Player". Items are placed from their real templates; their sounds
// are silent stand-ins under the real names.
class PickupLevelTest : public LevelTest {
 protected:
  PickupLevelTest() {
    engine::registerPhysicsTypes();
    engine::registerAnimTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
    engine::AnimationLibrary::setDirectory(std::string(VELBRIN_CONTENT_DIR) + "/anim");
    for (const char* name : {"coin", "pickup", "level_win", "countingPoint"}) {
      engine::AudioClip clip;
      clip.name = name;
      clip.lengthSeconds = 0.05;
      engine::AudioClips::add(clip);
    }
  }
  void SetUp() override {
    buildLevel();
    engine::Object* winObject = levelRoot->find("CanvasWin");
    engine::Object* panel = eng().createObject("Panel", winObject);
    for (const char* name : {"TextGold", "TextBonus", "TextTotal"})
      eng().createObject(name, panel)->addComponent<engine::Text>();
    winButton = eng().createObject("ButtonNext", panel);
    eng().beginCreationBatch();
    auto* buttons = eng().createObject("WinButtons", levelRoot)->addComponent<ButtonFinishLineController>();
    buttons->buttons = {winButton};
    eng().endCreationBatch();

    hero->object().setTag("Player");  // as on the hero prefab
    hero->object().addComponent<engine::SpriteRenderer>();

    eng().beginCreationBatch();
    engine::Object* b = eng().createObject("btnEfek", &canvasGame->object());
    b->setTag("btnEfek");
    b->addComponent<engine::Image>();
    engine::Object* icon = eng().createObject("Icon", b);
    icon->addComponent<engine::Image>();
    engine::Object* time = eng().createObject("Time", b);
    time->addComponent<engine::Text>();
    fire = b->addComponent<ButtonEfekApi>();
    fire->btnefek = b;
    fire->image = icon;
    fire->WaktuEfek = time;
    fire->TextPowerUp = eng().loadTemplate("TextPowerUp");
    eng().endCreationBatch();
    eng().createObject("Canvas", levelRoot);
    playIntro();
  }

  engine::Object* place(const std::string& templateName, engine::Vec2 at) {
    engine::Object* t = eng().loadTemplate(templateName);
    return t ? eng().instantiate(*t, at) : nullptr;
  }
  engine::Object* marker(const std::string& tag, engine::Vec2 at) {
    engine::Object* m = eng().createObject(tag, levelRoot);
    m->setTag(tag);
    m->setPosition(at);
    return m;
  }
  engine::Vec2 heroAt() const { return hero->object().position(); }
  int playsOf(const std::string& clip) const {
    int n = 0;
    for (const auto& p : backend.plays())
      if (p.clip == clip) ++n;
    return n;
  }
  static std::string label(const engine::Object* o) {
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  engine::Object* winButton = nullptr;
  engine::Ref<ButtonEfekApi> fire;
};

}  // namespace Velbrin::testing

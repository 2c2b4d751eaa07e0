#pragma once
#include <string>

#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/game_language_manager.hpp"
#include "tests/game/online_fixture.hpp"

namespace Velbrin::testing {

// Online services plus the loose UI pieces the loading screens and the table are wired to.
class FrontDoorTest : public OnlineTest {
 protected:
  engine::Slider* makeBar() {
    auto* bar = eng().createObject("Bar")->addComponent<engine::Slider>();
    bar->setValue(0);
    return bar;
  }
  engine::Text* makeText(const std::string& name, engine::Object* parent = nullptr) {
    auto* t = eng().createObject(name, parent)->addComponent<engine::Text>();
    t->text = "authored";
    return t;
  }
  engine::Canvas* makeCanvas(const std::string& name, bool enabled) {
    auto* c = eng().createObject(name)->addComponent<engine::Canvas>();
    c->setEnabled(enabled);
    return c;
  }
  void setLanguage(int language) {
    engine::settings(eng()).setInt("LANGUAGE", language);
    if (GameLanguageManager::Instance) GameLanguageManager::Instance->Language = language;
  }
  // Frames until a scene load is asked for; -1 when none within `limit`.
  int framesUntilLoad(int limit) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (eng().scenes().hasPendingLoad()) return n;
    }
    return -1;
  }
};

}  // namespace Velbrin::testing

/*
 * Answers a press of the sign-in button: login asks GPG_CloudSaveData for a sign-in and then, if
 * the player already counts as signed in on the home scene, starts Greeting, which puts a text
 * with the user name under the canvas.
 */
#include "game/progress/online/play_games_login.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/services/game_services.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {

void PlayGamesLogin::onCreate() { textUserName = engine().loadResource("TextuserName"); }

void PlayGamesLogin::login() {
  if (GPG_CloudSaveData* gpg = GPG_CloudSaveData::instance.get()) {
    engine::Ref<engine::Object> panel = panelRestart;
    // The callback captures the panel's Ref instead of this, so a late answer does not reach into
    // a button that is gone.
    gpg->Login([panel](bool ok) {
      if (ok && panel) panel->setActive(true);
    });
  } else {
    engine::logError("PlayGamesLogin: no GPG_CloudSaveData instance");
  }
  const float now = static_cast<float>(gameTime().time);
  if (GPG_CloudSaveData::isAuthenticated(engine()) && scenes().isLoaded("home") && delay < now) {
    startRoutine(Greeting());
    // After a greeting at 10.0 s the next one needs a time above 11.0 s.
    delay = now + 1;
  }
}

engine::Routine PlayGamesLogin::Greeting() {
  engine::Object* canvas = findObject("Canvas");
  if (canvas && textUserName) {
    const std::string name = engine().get<engine::GameServices>() ? engine().get<engine::GameServices>()->userName() : "";
    // The text is set on the loaded resource before it is instantiated, so the copy comes up with
    // the right name.
    if (auto* text = textUserName->getComponentInChildren<engine::TextMesh>(true)) {
      const int language = GameLanguageManager::language(engine());
      if (language == 0) text->text = "You Already Logged as " + name;
      if (language == 1) text->text = "Anda Sudah Masuk sebagai " + name;
    }
    instantiate(*textUserName, canvas->position() + engine::Vec2{0, -1}, 0, canvas);
  }
  co_await engine::nextFrame();
}

void PlayGamesLogin::describe(engine::TypeBuilder<PlayGamesLogin>& type) {
  ENGINE_FIELDS(type, panelRestart, delay);
  ENGINE_OPS(type, login);
}

}  // namespace Velbrin

#include "game/register_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/type_registry.hpp"
#include "game/progress/gpg_cloud_save_data.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/progress/level_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/shop_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/audio_manager.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/option_manager.hpp"
#include "game/ui/sfx_manager.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerGameTypes() {
  engine::registerEnum<LevelType>({{"easy", 0}, {"normal", 1}, {"hard", 2}});
  TypeRegistry::add<PlayerPrefs_TAG>("PlayerPrefs_TAG");
  TypeRegistry::add<Stats_Manager>("Stats_Manager")
      .field("Default_health", &Stats_Manager::Default_health)
      .field("Default_speed", &Stats_Manager::Default_speed)
      .field("tambahan_dmg_pedang_1", &Stats_Manager::tambahan_dmg_pedang_1)
      .field("tambahan_dmg_pedang_2", &Stats_Manager::tambahan_dmg_pedang_2)
      .field("tambahan_dmg_pedang_3", &Stats_Manager::tambahan_dmg_pedang_3)
      .field("tambahan_dmg_pedang_4", &Stats_Manager::tambahan_dmg_pedang_4)
      .field("tambahan_dmg_pedang_5", &Stats_Manager::tambahan_dmg_pedang_5)
      .field("tambahan_dmg_pedang_6", &Stats_Manager::tambahan_dmg_pedang_6)
      .field("tambahan_dmg_shuriken_1", &Stats_Manager::tambahan_dmg_shuriken_1)
      .field("tambahan_dmg_shuriken_2", &Stats_Manager::tambahan_dmg_shuriken_2)
      .field("tambahan_dmg_shuriken_3", &Stats_Manager::tambahan_dmg_shuriken_3);
  TypeRegistry::add<ShopManager>("ShopManager");
  TypeRegistry::add<OptionManager>("OptionManager");
  TypeRegistry::add<LevelManager>("LevelManager").field("level", &LevelManager::level);
  TypeRegistry::add<GameLanguageManager>("GameLanguageManager");
  TypeRegistry::add<AudioManager>("AudioManager").field("audioMixer", &AudioManager::audioMixer);
  TypeRegistry::add<GPG_CloudSaveData>("GPG_CloudSaveData");
  TypeRegistry::add<ScoreManager>("ScoreManager")
      .field("CurrentGold", &ScoreManager::CurrentGold)
      .field("CurrentDiamond", &ScoreManager::CurrentDiamond)
      .field("Score", &ScoreManager::Score);
  TypeRegistry::add<SfxManager>("SfxManager").field("bg_musik", &SfxManager::bg_musik);
  TypeRegistry::add<FinishlineController>("FinishlineController");
  TypeRegistry::add<ButtonEfekApi>("ButtonEfekApi");
}

void installGame(engine::Engine& engine) {
  (void)engine;
  // The game's mixer: the music group's volume is the exposed "MusicVol".
  engine::AudioMixer& mixer = engine::AudioMixers::create("AudioMixer");
  mixer.exposeVolume(AudioManager::Exspose_name, mixer.addGroup("Music"));
  // The first scene holds the managers; a run that starts elsewhere brings them up first.
  engine::ContentLibrary::setScenePrelude([](engine::Engine& e, const engine::SceneInfo& scene) {
    if (scene.buildIndex == 0 || PlayerPrefs_TAG::instance) return;
    if (engine::Object* managers = e.loadTemplate("PersistentManagers")) e.instantiate(*managers);
  });
}

}  // namespace Velbrin

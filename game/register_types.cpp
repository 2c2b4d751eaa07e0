/*
 * Ties the game to the engine in two steps. registerGameTypes enters the game's enums and types in
 * the type registry, and installGame then prepares one engine: the store watch, the mixer groups,
 * the level builder, the run report, the leaderboard and a hook that runs ahead of a scene.
 * Session::setUp calls the first soon after creating the engine and the second at its very end,
 * when the content library is installed. The hook depends on both, since it instantiates a
 * template that holds registered types.
 */
#include "game/register_types.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/run_report.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/boss_report.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/bosses/dialogue_trigger.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/bosses/ending_scene.hpp"
#include "game/bosses/item_spawn.hpp"
#include "game/bosses/melee_boss.hpp"
#include "game/bosses/shooting_area.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/enemies/laser_controller.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/hazards/platforms.hpp"
#include "game/hazards/traps.hpp"
#include "game/level/background_bird.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/button_finish_line_controller.hpp"
#include "game/level/camera_control.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/checkpoint.hpp"
#include "game/level/continue_offer.hpp"
#include "game/level/dead_zone_controller.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/gates/lock_batas.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/level/level_report.hpp"
#include "game/level/level_scene_builder.hpp"
#include "game/level/level_world.hpp"
#include "game/level/parallax_background.hpp"
#include "game/level/pause.hpp"
#include "game/level/pickups/difficulty_only.hpp"
#include "game/level/pickups/reward_coin.hpp"
#include "game/level/pickups/setting_coin.hpp"
#include "game/level/pickups/setting_efek_api.hpp"
#include "game/level/pickups/setting_item_hp.hpp"
#include "game/level/pickups/setting_item_shuriken.hpp"
#include "game/level/texture_scrolling.hpp"
#include "game/player/color_slash_controller.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/ground_check.hpp"
#include "game/player/hero_preview.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_dead_controller.hpp"
#include "game/player/shuriken_controller.hpp"
#include "game/player/skin_color_player.hpp"
#include "game/player/sword_change.hpp"
#include "game/player/sword_controller.hpp"
#include "game/progress/drop_down_level_type.hpp"
#include "game/progress/level_manager.hpp"
#include "game/progress/level_type.hpp"
#include "game/progress/level_unlock.hpp"
#include "game/progress/loading/loading_cloud_data_controller.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/high_score_table.hpp"
#include "game/progress/online/leaderboard_buttons.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/online/online_report.hpp"
#include "game/progress/online/play_games_login.hpp"
#include "game/progress/online/reload_game.hpp"
#include "game/progress/online/retry_panels.hpp"
#include "game/progress/save_problem_notice.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/item_shop.hpp"
#include "game/shop/panel_buy_upgrade_controller.hpp"
#include "game/shop/purchase_confirmation.hpp"
#include "game/shop/rewards/ads_manager.hpp"
#include "game/shop/rewards/ads_reward_button.hpp"
#include "game/shop/rewards/chest_reward.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/progress_stamp.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/accessibility.hpp"
#include "game/ui/controls_panel.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/in_app_review.hpp"
#include "game/ui/language_labels.hpp"
#include "game/ui/object_lifetime.hpp"
#include "game/ui/option.hpp"
#include "game/ui/option_manager.hpp"
#include "game/ui/pindah_scene.hpp"
#include "game/ui/remote_app_update.hpp"
#include "game/ui/scene_buttons.hpp"
#include "game/ui/splash_and_credits.hpp"

namespace Velbrin {

// Every behaviour type of the game, one line each; each type describes its fields and operations
// in its own .cpp (`describe`).
void registerGameTypes() {
  // Each pair ties a name to a number. The enum itself is declared elsewhere, so a value added or
  // renumbered there has to be changed here too.
  engine::registerEnum<LevelType>({{"easy", 0}, {"normal", 1}, {"hard", 2}});
  // The static instance of this type is also what the prelude in installGame tests to learn
  // whether the managers are already up.
  ENGINE_REGISTER_TYPE(PlayerPrefs_TAG);
  ENGINE_REGISTER_TYPE(Stats_Manager);
  ENGINE_REGISTER_TYPE(ShopManager);
  ENGINE_REGISTER_TYPE(OptionManager);
  // The prelude in installGame looks for this component in the managers' copy, so that the stored
  // difficulty is taken early.
  ENGINE_REGISTER_TYPE(LevelManager);
  ENGINE_REGISTER_TYPE(GameLanguageManager);
  // This class also supplies the two parameter names under which installGame exposes the mixer
  // volumes.
  ENGINE_REGISTER_TYPE(AudioManager);
  // ScoreManager below submits its score through this type's static SubmitNewScore, and this
  // type's sign-in state decides whether LoadScore does anything.
  ENGINE_REGISTER_TYPE(GPG_CloudSaveData);
  ENGINE_REGISTER_TYPE(ScoreManager);
  ENGINE_REGISTER_TYPE(SfxManager);
  ENGINE_REGISTER_TYPE(FinishlineController);
  // The number is one less than the digit in the name: Map1 is 0 and Map4 is 3. Code that goes
  // from one to the other has to shift by one.
  engine::registerEnum<Map>({{"Map1", 0}, {"Map2", 1}, {"Map3", 2}, {"Map4", 3}});
  ENGINE_REGISTER_TYPE(GameManager);
  ENGINE_REGISTER_TYPE(LevelCamera);
  ENGINE_REGISTER_TYPE(FollowTarget);
  ENGINE_REGISTER_TYPE(CameraShake);
  ENGINE_REGISTER_TYPE(ParallaxBackground);
  ENGINE_REGISTER_TYPE(BackGroundController);
  ENGINE_REGISTER_TYPE(LevelWorld);
  ENGINE_REGISTER_TYPE(WaterScrollingEffect);
  ENGINE_REGISTER_TYPE(DeadZoneController);
  ENGINE_REGISTER_TYPE(Pause);
  ENGINE_REGISTER_TYPE(PauseOnFocusLoss);
  ENGINE_REGISTER_TYPE(PindahScene);
  ENGINE_REGISTER_TYPE(CameraControl);
  ENGINE_REGISTER_TYPE(PlayerController);
  ENGINE_REGISTER_TYPE(ShurikenController);
  ENGINE_REGISTER_TYPE(PlayerDeadController);
  engine::registerEnum<TextType>({{"text", 0}, {"textMeshPro", 1}});
  ENGINE_REGISTER_TYPE(ChangeTextController);
  ENGINE_REGISTER_TYPE(DropDownGameLanguage);
  ENGINE_REGISTER_TYPE(ChangeWorldName);
  ENGINE_REGISTER_TYPE(AutoChangeName);
  ENGINE_REGISTER_TYPE(DropDownLevelType);
  ENGINE_REGISTER_TYPE(Option);
  ENGINE_REGISTER_TYPE(ControlsPanel);
  ENGINE_REGISTER_TYPE(AccessibilityOptions);
  ENGINE_REGISTER_TYPE(VolumeController);
  ENGINE_REGISTER_TYPE(SoundBackgroundManager);
  ENGINE_REGISTER_TYPE(SettingBtnSound);
  ENGINE_REGISTER_TYPE(AudioForCanvas);
  // Some class names start in lower case, here as with blade, saw and groundCheck. C++ tells upper
  // from lower case, so the entry must keep the spelling of the class.
  ENGINE_REGISTER_TYPE(buttonBackScript);
  ENGINE_REGISTER_TYPE(AppQuit);
  ENGINE_REGISTER_TYPE(PrivacyPolicy);
  ENGINE_REGISTER_TYPE(HideOrUnhideUI);
  ENGINE_REGISTER_TYPE(DestroyObject);
  ENGINE_REGISTER_TYPE(AutoDestroy);
  ENGINE_REGISTER_TYPE(DestroyGameObjectWhenInRootScene);
  ENGINE_REGISTER_TYPE(CircleLoading);
  ENGINE_REGISTER_TYPE(Statistics);
  ENGINE_REGISTER_TYPE(FogController);
  ENGINE_REGISTER_TYPE(ChangeColorParticle);
  ENGINE_REGISTER_TYPE(splash_controller);
  ENGINE_REGISTER_TYPE(Credits);
  ENGINE_REGISTER_TYPE(GetAppVersion);
  ENGINE_REGISTER_TYPE(BirdOnBackground);
  // The unlock logic has one type for each of the four maps, so following this pattern a fifth map
  // needs an entry here as well as a name in the Map enum.
  ENGINE_REGISTER_TYPE(levelUnlockMap1);
  ENGINE_REGISTER_TYPE(levelUnlockMap2);
  ENGINE_REGISTER_TYPE(levelUnlockMap3);
  ENGINE_REGISTER_TYPE(levelUnlockMap4);
  ENGINE_REGISTER_TYPE(UnlockMapInMenu);
  ENGINE_REGISTER_TYPE(NetworkManager);
  ENGINE_REGISTER_TYPE(SaveProblemNotice);
  // The sign-in button and the two retry panels all reach the cloud through GPG_CloudSaveData, so
  // a change to its calls touches these three types as well.
  ENGINE_REGISTER_TYPE(PlayGamesLogin);
  ENGINE_REGISTER_TYPE(RetryLoadData);
  ENGINE_REGISTER_TYPE(RetrySaveData);
  ENGINE_REGISTER_TYPE(LoadingController);
  ENGINE_REGISTER_TYPE(LoadingCloudDataController);
  // The panels of this type depend on a stored step number and on the sign-in state, not on the
  // retry panels registered above.
  ENGINE_REGISTER_TYPE(ReloadGame);
  ENGINE_REGISTER_TYPE(HighScoreTable);
  ENGINE_REGISTER_TYPE(RetryLoadLeaderboard);
  ENGINE_REGISTER_TYPE(ShowLoaderBoard);
  ENGINE_REGISTER_TYPE(getUserName);
  ENGINE_REGISTER_TYPE(RemoteAppUpdate);
  ENGINE_REGISTER_TYPE(InAppReview);
  ENGINE_REGISTER_TYPE(PadMovement);
  ENGINE_REGISTER_TYPE(PadFall);
  ENGINE_REGISTER_TYPE(blade);
  ENGINE_REGISTER_TYPE(saw);
  ENGINE_REGISTER_TYPE(swingAxe);
  ENGINE_REGISTER_TYPE(Chain);
  ENGINE_REGISTER_TYPE(ChestReward);
  ENGINE_REGISTER_TYPE(ItemShop);
  ENGINE_REGISTER_TYPE(PurchaseConfirmation);
  ENGINE_REGISTER_TYPE(PanelBuyUpgradeController);
  ENGINE_REGISTER_TYPE(AdsManager);
  ENGINE_REGISTER_TYPE(ButtonRewardAds);
  // The enum is nested in ButtonRewardAds, hence the qualified name, as with BirdAI::EnemyName
  // below.
  engine::registerEnum<ButtonRewardAds::rewardType>({{"REWARD_2X_GOLD", 0}, {"FREE_5_DIAMOND", 1}});
  // Unlike Map, the number here equals the digit in the name: sesion_0 is 0 and sesion_5 is 5.
  engine::registerEnum<Sesion>(
      {{"sesion_0", 0}, {"sesion_1", 1}, {"sesion_2", 2}, {"sesion_3", 3}, {"sesion_4", 4}, {"sesion_5", 5}});
  // Two different enums are called EnemyName: this one for the monsters and the one nested in
  // BirdAI. Both count from 0, so a bare number is ambiguous: 0 is monster_helmet here and
  // horn_bird there.
  engine::registerEnum<EnemyName>({{"monster_helmet", 0},
                                   {"monster_hairy", 1},
                                   {"monster_one_eye", 2},
                                   {"monster_spider", 3},
                                   {"monster_turtle", 4},
                                   {"monster_hedgehog", 5}});
  // The two names differ by a single letter and are easy to swap: ada_stun is 0 and gada_stun is
  // 1.
  engine::registerEnum<Animasi>({{"ada_stun", 0}, {"gada_stun", 1}});
  // The name "normal" is 0 here but 1 in LevelType, so a name can be turned into a number only
  // together with its enum.
  engine::registerEnum<AttackType>({{"normal", 0}, {"can_shoot", 1}});
  engine::registerEnum<BirdAI::EnemyName>({{"horn_bird", 0}, {"skull_bird", 1}, {"blue_bat", 2}});
  ENGINE_REGISTER_TYPE(EnemyAI);
  ENGINE_REGISTER_TYPE(BirdAI);
  ENGINE_REGISTER_TYPE(LaserController);
  ENGINE_REGISTER_TYPE(UnlockLockedManager);
  ENGINE_REGISTER_TYPE(LockBatas);
  ENGINE_REGISTER_TYPE(MeleeEnemy);
  ENGINE_REGISTER_TYPE(HeadEnemy);
  ENGINE_REGISTER_TYPE(textDamage);
  ENGINE_REGISTER_TYPE(groundCheck);
  ENGINE_REGISTER_TYPE(swordController);
  ENGINE_REGISTER_TYPE(SwordChange);
  ENGINE_REGISTER_TYPE(ColorSlashController);
  engine::registerEnum<DialogType>({{"OnAwake", 0}, {"OnDead", 1}});
  // The two boss battles are separate types, and so are their dialogues further down, so an entry
  // for one does not cover the other.
  ENGINE_REGISTER_TYPE(BossBattle1);
  ENGINE_REGISTER_TYPE(BossBattle2);
  ENGINE_REGISTER_TYPE(meleeBoss);
  ENGINE_REGISTER_TYPE(CanvasHealthBossController);
  ENGINE_REGISTER_TYPE(DialogueTrigger);
  ENGINE_REGISTER_TYPE(DialogueWithBoss1);
  ENGINE_REGISTER_TYPE(DialogueWithBoss2);
  ENGINE_REGISTER_TYPE(ItemSpawn);
  ENGINE_REGISTER_TYPE(EndingScene);
  ENGINE_REGISTER_TYPE(ShootingArea);
  ENGINE_REGISTER_TYPE(ButtonEfekApi);
  ENGINE_REGISTER_TYPE(ButtonFinishLineController);
  ENGINE_REGISTER_TYPE(SettingEfekApi);
  ENGINE_REGISTER_TYPE(SettingCoin);
  ENGINE_REGISTER_TYPE(RewardCoin);
  ENGINE_REGISTER_TYPE(SettingItemHp);
  ENGINE_REGISTER_TYPE(DifficultyOnly);
  ENGINE_REGISTER_TYPE(Checkpoint);
  ENGINE_REGISTER_TYPE(ContinueOffer);
  ENGINE_REGISTER_TYPE(SettingItemShuriken);
  ENGINE_REGISTER_TYPE(SkinColorPlayer);
  ENGINE_REGISTER_TYPE(HeroPreview);
}

// Needs the registered types and an engine that already has its store and modules, which is why
// Session::setUp calls it last. The steps affect the engine at different times: the mixer is set
// up at once, while the report fillers and the scene prelude are callbacks that run later.
void installGame(engine::Engine& engine) {
  // The store is looked up once, so one added to the engine afterwards would not be watched.
  // Without a store this step is skipped and the rest still runs.
  if (engine::SettingsStore* store = engine.get<engine::SettingsStore>()) ProgressStamp::watch(*store);
  // The game's mixer: the music group's volume is the exposed "MusicVol", the sound effects'
  // "SfxVol".
  engine::AudioMixer& mixer = engine::AudioMixers::create("AudioMixer");
  // Both parameter names come from AudioManager's constants, so the mixer and the code that sets
  // the volumes share one spelling.
  mixer.exposeVolume(AudioManager::Exspose_name, mixer.addGroup("Music"));
  mixer.exposeVolume(AudioManager::kEffectsParameter, mixer.addGroup("Effects"));
  LevelSceneBuilder::install();
  // The report is handed over as a unique_ptr, so the engine owns it and the reference is good
  // only while the engine keeps it. It must exist before the three calls that add fields to it.
  engine::RunReport& report = engine.add(std::make_unique<engine::RunReport>());
  addLevelReportFields(report);
  // This filler looks up its sources when the report is filled, not now, so it sees the score as
  // it stands then.
  addOnlineReportFields(report);
  addBossReportFields(report);
  useTableAsServicesLeaderboard(engine);
  // The start-up screen holds the managers; a run that starts past it brings them up first.
  engine::ContentLibrary::setScenePrelude([](engine::Engine& e, const engine::SceneInfo& scene) {
    // When a scene with build index 3 is opened directly, both tests fail and the managers are
    // created. Once the tag instance is set, later scenes return here, which prevents a second
    // set.
    if (scene.buildIndex == 0 || PlayerPrefs_TAG::instance) return;  // the first scene removes them
    engine::Object* managers = e.loadTemplate("PersistentManagers");
    // A missing template leaves copy null, and levels with it, so the prelude ends without
    // creating anything.
    engine::Object* copy = managers ? e.instantiate(*managers) : nullptr;
    // The level's monsters take their stats on creation, before the managers' start: the
    // difficulty must be known by then, as it is when the level is reached through the menus.
    if (auto* levels = copy ? copy->getComponentInChildren<LevelManager>(true) : nullptr)
      levels->takeStoredLevelType();
  });
}

}  // namespace Velbrin

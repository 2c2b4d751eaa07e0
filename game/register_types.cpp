#include "game/register_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/core/type_registry.hpp"
#include "game/progress/gpg_cloud_save_data.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/register_finish_and_pickup_types.hpp"
#include "game/bosses/boss_report.hpp"
#include "game/bosses/register_boss_types.hpp"
#include "game/enemies/register_combat_types.hpp"
#include "game/level/camera_control.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/dead_zone_controller.hpp"
#include "game/level/level_report.hpp"
#include "game/progress/online_report.hpp"
#include "game/level/level_scene_builder.hpp"
#include "game/level/pause.hpp"
#include "game/player/shuriken_controller.hpp"
#include "game/ui/pindah_scene.hpp"
#include "game/ui/register_menu_types.hpp"
#include "game/progress/register_progress_types.hpp"
#include "game/progress/register_online_types.hpp"
#include "game/progress/register_front_door_types.hpp"
#include "game/hazards/register_hazard_types.hpp"
#include "game/shop/register_shop_types.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/level/level_world.hpp"
#include "game/level/parallax_background.hpp"
#include "game/level/texture_scrolling.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_dead_controller.hpp"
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

namespace {
void registerLevelTypes() {
  engine::registerEnum<Map>({{"Map1", 0}, {"Map2", 1}, {"Map3", 2}, {"Map4", 3}});
  using G = GameManager;
  TypeRegistry::add<GameManager>("GameManager")
      .field("map", &G::map)
      .field("Score_text", &G::Score_text)
      .field("textMeshScore", &G::textMeshScore)
      .field("kunai_btn", &G::kunai_btn)
      .field("panel_anim", &G::panel_anim)
      .field("health_txt", &G::health_txt)
      .field("Fill_darah", &G::Fill_darah)
      .field("TextPeluru", &G::TextPeluru)
      .field("TextScore", &G::TextScore)
      .field("healthBar", &G::healthBar)
      .field("CanvasLoading", &G::CanvasLoading)
      .field("CanvasGame", &G::CanvasGame)
      .field("CanvasWin", &G::CanvasWin)
      .field("CanvasFailed", &G::CanvasFailed)
      .field("LastLevel", &G::LastLevel)
      .field("TimePanel", &G::TimePanel)
      .field("textTimer", &G::textTimer)
      .op("set_Time_Scale", &G::set_Time_Scale)
      .op("pause_audio_rintangan", &G::pause_audio_rintangan);
  TypeRegistry::add<LevelCamera>("LevelCamera")
      .field("Target", &LevelCamera::Target)
      .field("Offset", &LevelCamera::Offset)
      .field("_levelBounds", &LevelCamera::_levelBounds)
      .field("_useBoundRestrictions", &LevelCamera::_useBoundRestrictions)
      .field("depth", &LevelCamera::depth);
  TypeRegistry::add<FollowTarget>("FollowTarget").field("Target", &FollowTarget::Target);
  TypeRegistry::add<CameraShake>("CameraShake");
  TypeRegistry::add<ParallaxBackground>("ParallaxBackground")
      .field("parallaxEffectMultipier", &ParallaxBackground::parallaxEffectMultipier);
  using B = BackGroundController;
  TypeRegistry::add<BackGroundController>("BackGroundController")
      .field("BG_order", &B::BG_order)
      .field("MG_order", &B::MG_order)
      .field("FG_order", &B::FG_order)
      .field("Background", &B::Background)
      .field("Midground", &B::Midground)
      .field("Foreground", &B::Foreground)
      .field("speedBG", &B::speedBG)
      .field("speedMG", &B::speedMG)
      .field("speedFG", &B::speedFG)
      .field("target", &B::target);
  TypeRegistry::add<LevelWorld>("LevelWorld")
      .field("variant", &LevelWorld::variant)
      .field("music", &LevelWorld::music)
      .field("title", &LevelWorld::title)
      .field("props", &LevelWorld::props)
      .field("propSpacing", &LevelWorld::propSpacing)
      .field("sky", &LevelWorld::sky)
      .field("skyBottom", &LevelWorld::skyBottom);
  TypeRegistry::add<WaterScrollingEffect>("WaterScrollingEffect")
      .field("speed", &WaterScrollingEffect::speed)
      .field("sortingOrder", &WaterScrollingEffect::sortingOrder);
  TypeRegistry::add<DeadZoneController>("DeadZoneController")
      .field("target", &DeadZoneController::target)
      .field("offset", &DeadZoneController::offset)
      .field("followX", &DeadZoneController::followX)
      .field("followY", &DeadZoneController::followY)
      .field("pos_y", &DeadZoneController::pos_y);
  TypeRegistry::add<Pause>("Pause")
      .order(Pause::kExecutionOrder)
      .field("UI", &Pause::UI)
      .field("GamePause", &Pause::GamePause)
      .field("panelPause", &Pause::panelPause)
      .field("panel", &Pause::panel)
      .field("btnEfek", &Pause::btnEfek)
      .op("PauseGame", &Pause::PauseGame)
      .op("Lanjut", &Pause::Lanjut)
      .op("restart", &Pause::restart);
  TypeRegistry::add<PindahScene>("PindahScene").op("pindahScene", &PindahScene::pindahScene);
  TypeRegistry::add<CameraControl>("CameraControl")
      .field("MoveSpeed", &CameraControl::MoveSpeed)
      .field("SnapDistance", &CameraControl::SnapDistance)
      .field("MainAxis", &CameraControl::MainAxis)
      .field("ShakeAxis", &CameraControl::ShakeAxis);
}

void registerPlayerTypes() {
  using P = PlayerController;
  TypeRegistry::add<PlayerController>("PlayerController")
      .field("slash", &P::slash)
      .field("slash2", &P::slash2)
      .field("slash3", &P::slash3)
      .field("maxComboDelay", &P::maxComboDelay)
      .field("knockUpForce", &P::knockUpForce)
      .field("mata_laser", &P::mata_laser)
      .field("skin", &P::skin)
      .field("particle_power_up", &P::particle_power_up)
      .field("groundCheck", &P::groundCheck)
      .field("groundRadius", &P::groundRadius)
      .field("whatIsGround", &P::whatIsGround)
      .field("SwordCollider", &P::SwordCollider)
      .field("jumpForce", &P::jumpForce)
      .field("JumpValue", &P::JumpValue)
      .field("ShurikenApi", &P::ShurikenApi)
      .field("Shuriken_0", &P::Shuriken_0)
      .field("Shuriken_1", &P::Shuriken_1)
      .field("Shuriken_2", &P::Shuriken_2)
      .field("Shuriken_3", &P::Shuriken_3)
      .field("jumpSound", &P::jumpSound)
      .field("pedang", &P::pedang)
      .field("hiya", &P::hiya)
      .field("shuriken", &P::shuriken)
      .field("kena_enemy", &P::kena_enemy)
      .field("kena_rintangan", &P::kena_rintangan)
      .field("run_sound", &P::run_sound)
      .op("return1", &P::return1)
      .op("return2", &P::return2)
      .op("return3", &P::return3)
      .op("SwordAttack", &P::SwordAttack)
      .op("slashparticle", &P::slashparticle)
      .op("slashparticleV2", &P::slashparticleV2)
      .op("slashparticleV3", &P::slashparticleV3)
      .op("DisableHurt", &P::DisableHurt);
  using S = ShurikenController;
  TypeRegistry::add<ShurikenController>("ShurikenController")
      .field("textDamage", &S::textDamage)
      .field("kena_objek", &S::kena_objek)
      .field("sound_awake", &S::sound_awake)
      .field("speed", &S::speed)
      .field("EfekHitEnemy", &S::EfekHitEnemy);
  TypeRegistry::add<PlayerDeadController>("PlayerDeadController").field("deadEffect", &PlayerDeadController::deadEffect);
}
}  // namespace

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
  registerLevelTypes();
  registerPlayerTypes();
  registerMenuTypes();
  registerProgressTypes();
  registerOnlineTypes();
  registerFrontDoorTypes();
  registerHazardTypes();
  registerShopTypes();
  registerCombatTypes();
  registerBossTypes();
  TypeRegistry::add<ButtonEfekApi>("ButtonEfekApi").field("jumlahEfek", &ButtonEfekApi::jumlahEfek);
  registerFinishAndPickupTypes();
}

void installGame(engine::Engine& engine) {
  (void)engine;
  // The game's mixer: the music group's volume is the exposed "MusicVol".
  engine::AudioMixer& mixer = engine::AudioMixers::create("AudioMixer");
  mixer.exposeVolume(AudioManager::Exspose_name, mixer.addGroup("Music"));
  LevelSceneBuilder::install();
  addLevelReportFields();
  addOnlineReportFields();
  addBossReportFields();
  // The start-up screen holds the managers; a run that starts past it brings them up first.
  engine::ContentLibrary::setScenePrelude([](engine::Engine& e, const engine::SceneInfo& scene) {
    if (scene.buildIndex == 0 || PlayerPrefs_TAG::instance) return;  // the first scene removes them
    if (engine::Object* managers = e.loadTemplate("PersistentManagers")) e.instantiate(*managers);
  });
}

}  // namespace Velbrin

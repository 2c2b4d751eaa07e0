/*
 * Fills the engine's type registry with the menu-side behaviours, tying string names to C++ types
 * and to pointers to their fields and methods. The function keeps nothing itself; its whole result
 * lies in the registry. The strings form a contract separate from the C++ names: a member can be
 * renamed as long as its string stays, while a changed string no longer matches data that uses the
 * old one.
 */
#include "game/ui/register_menu_types.hpp"

#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/level/level_camera.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/drop_down_level_type.hpp"
#include "game/ui/language_labels.hpp"
#include "game/ui/object_lifetime.hpp"
#include "game/ui/option.hpp"
#include "game/ui/scene_buttons.hpp"
#include "game/ui/sound_controls.hpp"
#include "game/ui/splash_and_credits.hpp"
#include "engine/anim/animator.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerMenuTypes() {
  // Pairs the enum's texts with numbers, so that "textMeshPro" stands for 1. The numbers have to
  // agree with the values of TextType itself.
  engine::registerEnum<TextType>({{"text", 0}, {"textMeshPro", 1}});
  TypeRegistry::add<ChangeTextController>("ChangeTextController")
      .field("textType", &ChangeTextController::textType)
      .field("bahasa_indo", &ChangeTextController::bahasa_indo)
      .field("bahasa_inggris", &ChangeTextController::bahasa_inggris);
  // An entry without field or op calls registers the type name alone, with nothing listed to set
  // or call by name.
  TypeRegistry::add<DropDownGameLanguage>("DropDownGameLanguage");
  TypeRegistry::add<ChangeWorldName>("ChangeWorldName");
  TypeRegistry::add<AutoChangeName>("AutoChangeName").field("new_name", &AutoChangeName::new_name);
  TypeRegistry::add<DropDownLevelType>("DropDownLevelType");
  // The field and op calls chain on what add returns, so one statement holds the whole entry.
  TypeRegistry::add<Option>("Option")
      .field("BtnSize", &Option::BtnSize)
      .field("BtnTransparen", &Option::BtnTransparen)
      .field("BtnYangAkanDiSet", &Option::BtnYangAkanDiSet)
      .op("SaveAndRefresh", &Option::SaveAndRefresh)
      .op("LoadSlider", &Option::LoadSlider)
      .op("loadSizeAndTransparent", &Option::loadSizeAndTransparent);
  TypeRegistry::add<VolumeController>("VolumeController").op("SetLevel", &VolumeController::SetLevel);
  // The two operation names differ in their capitals, "Bg" in one and "BG" in the other, so copy
  // them exactly when calling by name.
  TypeRegistry::add<SoundBackgroundManager>("SoundBackgroundManager")
      .op("PauseBgMenu", &SoundBackgroundManager::PauseBgMenu)
      .op("UnpauseBGMenu", &SoundBackgroundManager::UnpauseBGMenu);
  TypeRegistry::add<SettingBtnSound>("SettingBtnSound")
      .field("toggle", &SettingBtnSound::toggle)
      .field("on", &SettingBtnSound::on)
      .field("off", &SettingBtnSound::off)
      .op("ToggleMusic", &SettingBtnSound::ToggleMusic);
  TypeRegistry::add<AudioForCanvas>("AudioForCanvas")
      .field("audioClip", &AudioForCanvas::audioClip)
      .field("audioSource", &AudioForCanvas::audioSource)
      .op("playAudio", &AudioForCanvas::playAudio);
  // These entries serve callers that go by name; the click listener added in onStart calls the two
  // methods directly.
  TypeRegistry::add<buttonBackScript>("buttonBackScript")
      .op("gotoHome", &buttonBackScript::gotoHome)
      .op("gotoMenu", &buttonBackScript::gotoMenu);
  TypeRegistry::add<AppQuit>("AppQuit").op("ExitGame", &AppQuit::ExitGame);
  // This operation takes a string, so whoever calls it by name has to supply the link as its
  // argument.
  TypeRegistry::add<PrivacyPolicy>("PrivacyPolicy").op("GotoPrivacyPolicyPage", &PrivacyPolicy::GotoPrivacyPolicyPage);
  TypeRegistry::add<Cheat>("Cheat").op("CheatLevel", &Cheat::CheatLevel);
  TypeRegistry::add<HideOrUnhideUI>("HideOrUnhideUI")
      .field("go_toHidden", &HideOrUnhideUI::go_toHidden)
      .field("go_toShow", &HideOrUnhideUI::go_toShow)
      .op("HideUI", &HideOrUnhideUI::HideUI)
      .op("ShowUI", &HideOrUnhideUI::ShowUI)
      .op("HideAndShowUI", &HideOrUnhideUI::HideAndShowUI);
  TypeRegistry::add<DestroyObject>("DestroyObject").field("time", &DestroyObject::time);
  TypeRegistry::add<AutoDestroy>("AutoDestroy").op("DestroyParent", &AutoDestroy::DestroyParent);
  TypeRegistry::add<DestroyGameObjectWhenInRootScene>("DestroyGameObjectWhenInRootScene");
  TypeRegistry::add<CircleLoading>("CircleLoading").field("rotateSpeed", &CircleLoading::rotateSpeed);
  TypeRegistry::add<Statistics>("Statistics")
      .field("Show_FPS", &Statistics::Show_FPS)
      .field("fpsteks", &Statistics::fpsteks);
  TypeRegistry::add<FogController>("FogController")
      .field("panel_pause", &FogController::panel_pause)
      .field("canvasWin", &FogController::canvasWin)
      .field("canvasFailed", &FogController::canvasFailed)
      .field("canvasLoading", &FogController::canvasLoading);
  TypeRegistry::add<ChangeColorParticle>("ChangeColorParticle").op("ChangeColor", &ChangeColorParticle::ChangeColor);
  // textMesh and anim are not listed because onCreate overwrites both with components found on the
  // object.
  TypeRegistry::add<splash_controller>("splash_controller");
  // speed replaces the default of 100 when data sets it. transformAwal stays out, since onCreate
  // fills it from the object's position.
  TypeRegistry::add<Credits>("Credits").field("speed", &Credits::speed).op("resetTransform", &Credits::resetTransform);
  TypeRegistry::add<GetAppVersion>("GetAppVersion");
  TypeRegistry::add<BirdOnBackground>("BirdOnBackground")
      .field("moveSpeed", &BirdOnBackground::moveSpeed)
      .field("moveRight", &BirdOnBackground::moveRight);
}

}  // namespace Velbrin

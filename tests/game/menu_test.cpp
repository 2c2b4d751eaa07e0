/*
 * Tests the menu's controls one at a time, each on a small object made for the purpose and not in
 * its real screen. The level fixture serves only for its engine, settings store and audio; no
 * level is built. Most tests create a component through make, operate it as a player would by
 * setting a value or pressing a button, and then check what reached the store, the mixer, the
 * listener or the loaded scene. Effects that are expected only after an update get a frame first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/progress/drop_down_level_type.hpp"
#include "game/progress/level_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/decorations.hpp"
#include "game/ui/game_language_manager.hpp"
#include "game/ui/language_labels.hpp"
#include "game/ui/option.hpp"
#include "game/ui/option_manager.hpp"
#include "game/ui/scene_buttons.hpp"
#include "game/ui/splash_and_credits.hpp"
#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;
using P = PlayerPrefs_TAG;

class Menus : public LevelTest {
 protected:
  // Changes the language manager's current value; a test that also depends on the stored language
  // writes that itself.
  void setLanguage(int language) { GameLanguageManager::Instance->Language = language; }
  // Creates an object with one T in a creation batch. The hook runs before T is added, so
  // components that T looks for on its own object are already there; fields set on the returned T
  // come after the batch has closed.
  template <class T>
  T* make(const char* name, std::function<void(engine::Object*)> before = nullptr) {
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject(name);
    if (before) before(o);
    T* t = o->addComponent<T>();
    eng().endCreationBatch();
    return t;
  }
};

TEST_F(Menus, FixedLabelsFollowTheLanguageAndLeaveOtherValuesAlone) {
  struct Case {
    int language;
    const char* shown;
  };
  // Both label types are tried with both text components on one object, so a write to the wrong
  // one would show. Language 2 has no label of its own, and the scene's text must survive.
  for (TextType type : {TextType::text, TextType::textMeshPro})
    for (const Case& c : {Case{0, "PLAY"}, Case{1, "MAIN"}, Case{2, "scene text"}}) {
      setLanguage(c.language);
      eng().beginCreationBatch();
      engine::Object* o = eng().createObject("Label");
      auto* text = o->addComponent<engine::Text>();
      auto* mesh = o->addComponent<engine::TextMesh>();
      text->text = mesh->text = "scene text";
      auto* label = o->addComponent<ChangeTextController>();
      label->textType = type;
      label->bahasa_inggris = "PLAY";
      label->bahasa_indo = "MAIN";
      // The label's fields are set by now; its text is applied when the batch closes, with no
      // frame needed.
      eng().endCreationBatch();
      const std::string& changed = type == TextType::text ? text->text : mesh->text;
      const std::string& untouched = type == TextType::text ? mesh->text : text->text;
      EXPECT_EQ(changed, c.shown) << c.language;
      EXPECT_EQ(untouched, "scene text") << "only the target of its type changes";
    }
}

TEST_F(Menus, LanguageDropDownShowsTheValueWithoutStoringAndStoresAChoice) {
  setLanguage(1);
  store->setInt(P::TAG_LANGUAGE, 1);
  auto* d = make<DropDownGameLanguage>("Lang", [](engine::Object* o) {
    o->addComponent<engine::Dropdown>()->options = {"English", "Indonesia"};
  });
  engine::Dropdown* dropdown = d->dropdown_change_language.get();
  ASSERT_NE(dropdown, nullptr);
  EXPECT_EQ(dropdown->value(), 1);
  // Showing the current language must not count as a choice, or opening the options would already
  // trigger the change and its scene load.
  EXPECT_FALSE(Log::contains("language : 1")) << "the initial selection is no change";
  dropdown->setValue(0);
  // The default of -1 separates a stored 0 from a key that was never written.
  EXPECT_EQ(store->getInt(P::TAG_LANGUAGE, -1), 0);
  EXPECT_TRUE(Log::contains("language : 0"));
  // The choice also loads Home, which is in place after the next frame.
  frames(1);
  EXPECT_TRUE(eng().scenes().isLoaded("Home"));
}

TEST_F(Menus, DifficultyDropDownNamesStoresAndAppliesAtOnce) {
  setLanguage(1);
  LevelManager::setLevelType(LevelType::hard);
  auto* d = make<DropDownLevelType>("Diff", [](engine::Object* o) { o->addComponent<engine::Dropdown>(); });
  // The drop-down is created without options; the component fills in the names, here in
  // Indonesian.
  frames(1);
  engine::Dropdown* dropdown = d->dropdown_change_diff.get();
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"MUDAH", "NORMAL", "SULIT"}));
  EXPECT_EQ(dropdown->value(), 2);
  // The difficulty was set in memory only, and displaying it must not write it to the store.
  EXPECT_FALSE(store->hasKey(P::TAG_LEVEL_TYPE));
  dropdown->setValue(0);
  EXPECT_EQ(store->getInt(P::TAG_LEVEL_TYPE, -1), 0);
  EXPECT_EQ(LevelManager::levelType(), LevelType::easy);
}

TEST_F(Menus, ControlButtonStepsApplyAndStoreExactlyOneKeyEach) {
  // Puts the settings into their first-run state before the sliders are read.
  OptionManager::Instance()->UpdateValueSetting();  // after the first run: step 0 of both
  engine::Object* button = eng().createObject("ButtonJump");
  button->addComponent<engine::RectTransform>();
  button->addComponent<engine::Image>();
  auto* size = eng().createObject("SizeSlider")->addComponent<engine::Slider>();
  auto* alpha = eng().createObject("AlphaSlider")->addComponent<engine::Slider>();
  // Whole values from 0 to 5 give six steps, matching the six numbered keys checked below.
  size->maxValue = alpha->maxValue = 5;
  size->wholeNumbers = alpha->wholeNumbers = true;
  auto* option = make<Option>("Options", nullptr);
  option->BtnSize = size;
  option->BtnTransparen = alpha;
  option->BtnYangAkanDiSet = {button};
  option->LoadSlider();
  option->loadSizeAndTransparent();
  EXPECT_EQ(size->value(), 0);
  EXPECT_EQ(button->getComponent<engine::RectTransform>()->size(), (engine::Vec2{200, 200}));
  EXPECT_FLOAT_EQ(button->getComponent<engine::Image>()->color.a, 1);
  // Saving the same choice twice must leave the same result as saving it once.
  for (int round = 0; round < 2; ++round) {
    size->setValue(3);
    alpha->setValue(5);
    option->SaveAndRefresh();
  }
  // Each setting is kept as six flags of which one is 1. Here that is BUTTON_SIZE_3 and
  // TRANSPARENT_5; the flags for step 0, the starting choice, must be back at 0.
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(store->getInt(std::string("BUTTON_SIZE_") + std::to_string(n), -1), n == 3 ? 1 : 0);
    EXPECT_EQ(store->getInt(std::string("TRANSPARENT_") + std::to_string(n), -1), n == 5 ? 1 : 0);
  }
  // Three size steps take the side from 200 to 230, and five transparency steps take the alpha
  // from 255 to 205 of 255.
  EXPECT_EQ(button->getComponent<engine::RectTransform>()->size(), (engine::Vec2{230, 230}));
  EXPECT_NEAR(button->getComponent<engine::Image>()->color.a, 205 / 255.0f, 1e-6);
  EXPECT_TRUE(OptionManager::Instance()->BtnSize[3]);
}

TEST_F(Menus, VolumeGoesToTheMixerInDecibelsAndToTheStore) {
  AudioManager::instance->SetVolume(0.5f);
  float db = 0;
  ASSERT_TRUE(engine::AudioMixers::find("AudioMixer")->getFloat("MusicVol", db));
  // Half the amplitude in decibels: 20 * log10(0.5) is about -6.02. The store keeps the plain 0.5.
  EXPECT_NEAR(db, -6.0206, 1e-3);
  EXPECT_FLOAT_EQ(store->getFloat(P::TAG_VOLUME), 0.5f);
}

TEST_F(Menus, SoundToggleSilencesTheListenerForTheRun) {
  auto* toggle = make<SettingBtnSound>("Toggle", [](engine::Object* o) { o->addComponent<engine::Image>(); });
  toggle->toggle = toggle->getComponent<engine::Image>();
  toggle->on = "icon_sound_on";
  toggle->off = "icon_sound_off";
  toggle->ToggleMusic();
  EXPECT_EQ(engine::AudioListener::volume(eng()), 0);
  // The listener's volume changes within the call, while the icon is checked after a frame.
  frames(1);
  EXPECT_EQ(toggle->toggle->sprite, "icon_sound_off");
  toggle->ToggleMusic();
  frames(1);
  EXPECT_EQ(engine::AudioListener::volume(eng()), 1);
  EXPECT_EQ(toggle->toggle->sprite, "icon_sound_on");
}

TEST_F(Menus, BackButtonGoesHomeFromTheMenuAndToTheMenuElsewhere) {
  // Map1 stands for the screens other than the menu: from there the button leads to Menu, and from
  // Menu to Home.
  for (const char* from : {"Menu", "Map1"}) {
    load(from);
    auto* back = make<buttonBackScript>("Back", [](engine::Object* o) { o->addComponent<engine::Button>(); });
    // Lets the script start before its button is pressed; the frame after the press lets the scene
    // change happen.
    frames(1);
    back->getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_TRUE(eng().scenes().isLoaded(std::string(from) == "Menu" ? "Home" : "Menu")) << from;
  }
}

TEST_F(Menus, LoadingCircleTurnsOnceIn144SecondsAndFogHidesBehindPanels) {
  auto* circle = make<CircleLoading>("Circle", [](engine::Object* o) { o->addComponent<engine::RectTransform>(); });
  frames(1);
  const float start = circle->object().localRotation();
  // 72 frames of 0.02 s make 1.44 s. The angle is compared without wrapping, so a full turn shows
  // as 360 and not as 0.
  frames(72, 0.02f);
  EXPECT_NEAR(circle->object().localRotation() - start, 360, 0.5);

  engine::Object* panel = eng().createObject("PanelPause");
  panel->setActive(false);
  auto* fog = make<FogController>("Fog", [](engine::Object* o) { o->addComponent<engine::ScreenFog>(); });
  // Assigned after the component was made, so the fog has to look at the panel during its updates;
  // each change below is seen one frame later.
  fog->panel_pause = panel;
  frames(1);
  EXPECT_TRUE(fog->fogsPE->enabled());
  panel->setActive(true);
  frames(1);
  EXPECT_FALSE(fog->fogsPE->enabled());
  panel->setActive(false);
  frames(1);
  EXPECT_TRUE(fog->fogsPE->enabled());
}

TEST_F(Menus, SplashSharpensThenThinsItsTitleAndOpensTheNextSceneAfterAbout59Seconds) {
  load("Map1");  // build index 5
  auto* splash = make<splash_controller>("Title", [](engine::Object* o) { o->addComponent<engine::TextMesh>(); });
  engine::TextMesh* text = splash->textMesh.get();
  ASSERT_NE(text, nullptr);
  frames(60);
  EXPECT_FLOAT_EQ(text->outlineSoftness, 0);
  // With the 60 frames before, this stops just short of the scene change: the title has thinned
  // fully, yet the old scene is still loaded. Six more frames carry it over.
  frames(290);  // 5.85 s in all
  EXPECT_TRUE(eng().scenes().isLoaded("Map1"));
  EXPECT_FLOAT_EQ(text->faceDilate, -1);
  frames(6);
  EXPECT_TRUE(eng().scenes().isLoaded(6)) << "the next scene of the build list";
}

}  // namespace
}  // namespace Velbrin::testing

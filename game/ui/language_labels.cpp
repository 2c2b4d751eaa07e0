/*
 * Puts the stored interface language on screen and lets the player change it. Labels, the
 * drop-down and the version of each text are chosen by the number from
 * GameLanguageManager::language. A choice in the drop-down goes to the settings store first and
 * then loads "home", so labels created there start from the stored value. The other two behaviours
 * work without the language: one copies the level title, the other renames its object.
 */
#include "game/ui/language_labels.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void ChangeTextController::onCreate() {
  if (textType == TextType::text) txt_to_change = getComponent<Text>();
  else txtMesh_to_change = getComponent<TextMesh>();
  apply();
}

void ChangeTextController::update() {
  // The start-up screen writes the first-run language while its labels are already shown.
  if (scenes().isLoaded("loadData")) apply();
}

void ChangeTextController::apply() {
  const int language = GameLanguageManager::language(engine());
  // Any other number leaves the label with the text it already has.
  if (language != 0 && language != 1) return;
  const std::string& text = language == 1 ? bahasa_indo : bahasa_inggris;
  if (textType == TextType::text) {
    if (txt_to_change) txt_to_change->text = text;
  } else if (txtMesh_to_change) {
    txtMesh_to_change->text = text;
  }
}

void DropDownGameLanguage::onCreate() {
  dropdown_change_language = getComponent<Dropdown>();
  if (!dropdown_change_language) return;
  const int language = GameLanguageManager::language(engine());
  if (language == 1 || language == 0) dropdown_change_language->setValue(language);
  // Attached only now, so the selection above does not count as a change.
  Ref<DropDownGameLanguage> self(this);
  // The listener holds a Ref and tests it, since the drop-down may call it after this behaviour is
  // gone.
  dropdown_change_language->onValueChanged.addListener([self](int) {
    if (self && self->dropdown_change_language) self->ChangeLanguages(*self->dropdown_change_language);
  });
}

void DropDownGameLanguage::ChangeLanguages(Dropdown& dropdown) {
  settings(engine()).setInt(PlayerPrefs_TAG::TAG_LANGUAGE, dropdown.value());
  log("language : " + std::to_string(settings(engine()).getInt(PlayerPrefs_TAG::TAG_LANGUAGE)));
  scenes().loadScene("home");
}

void ChangeWorldName::onCreate() {
  text_world_name = getComponent<Text>();
  Object* title = findObject("Judul");
  if (!text_world_name || !title) return;
  // A Text under the title wins over a TextMesh; with neither, or with no "Judul" object, the
  // label keeps its own text.
  if (auto* t = title->getComponentInChildren<Text>(true)) text_world_name->text = t->text;
  else if (auto* m = title->getComponentInChildren<TextMesh>(true)) text_world_name->text = m->text;
}

void AutoChangeName::onEnable() { object().setName(new_name); }

void ChangeTextController::describe(engine::TypeBuilder<ChangeTextController>& type) {
  ENGINE_FIELDS(type, textType, bahasa_indo, bahasa_inggris);
}

void AutoChangeName::describe(engine::TypeBuilder<AutoChangeName>& type) {
  ENGINE_FIELDS(type, new_name);
}

}  // namespace Velbrin

#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace engine {
class Dropdown;
class Text;
class TextMesh;
}  // namespace engine

namespace Velbrin {

enum class TextType : int { text = 0, textMeshPro = 1 };

// Gives a fixed label its English and Indonesian texts.
class ChangeTextController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ChangeTextController>& type);
  TextType textType = TextType::text;
  engine::Ref<engine::Text> txt_to_change;
  engine::Ref<engine::TextMesh> txtMesh_to_change;
  std::string bahasa_indo;
  std::string bahasa_inggris;

  void onCreate() override;
  void update() override;

 private:
  void apply();
};

// The language drop-down of the home menu: option 0 English, 1 Indonesian.
class DropDownGameLanguage : public engine::Behaviour {
 public:
  engine::Ref<engine::Dropdown> dropdown_change_language;

  void onCreate() override;
  void ChangeLanguages(engine::Dropdown& dropdown);
};

// Copies the level title (the object "Judul") into its own text.
class ChangeWorldName : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text_world_name;
  void onCreate() override;
};

// Renames its object whenever it becomes enabled.
class AutoChangeName : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AutoChangeName>& type);
  std::string new_name;
  void onEnable() override;
};

}  // namespace Velbrin

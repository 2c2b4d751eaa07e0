#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Canvas;
class DialogueBox;
}  // namespace engine

namespace Velbrin {

// The dialogues of a boss level, shown in the level's dialogue box with the game display hidden:
// the opening one (its end starts the fight) and the defeat one (its end shows the hint to move
// on). Lines are closed by a tap on the box or by the "Submit" button (Space, Enter). The hook
// run after every closed line counts them for the scene and gives the hero its speed back.
class DialogueWithBoss : public engine::Behaviour {
 public:
  engine::Ref<engine::DialogueBox> DialogManager;
  engine::Ref<engine::Object> hide_obj;  // unset: the level's game display
  // Where the camera looks while a dialogue runs, so both speakers are in view; unset: the hero.
  engine::Ref<engine::Object> dialogueView;
  engine::Ref<engine::Canvas> canvasDialog;
  int dialog_count = 0;  // lines closed in this scene

  static void describe(engine::TypeBuilder<DialogueWithBoss>& type);

  void onCreate() override;
  void onStart() override;
  void update() override;

  void PlayDialogStateAwake();
  void PlayDialogStateOnDead();
  void HideUI();
  void ShowUI();

  // The lines of boss 1 or 2, opening or defeat, in a language (0 English, 1 Indonesian); none
  // for any other language.
  static const std::vector<std::string>& lines(int boss, bool defeat, int language);

 protected:
  virtual int bossNumber() const = 0;

 private:
  void show(bool defeat);
  void onLineClosed();
};

class DialogueWithBoss1 : public DialogueWithBoss {
 public:
  static inline engine::Ref<DialogueWithBoss1> i;
  void onCreate() override;

 protected:
  int bossNumber() const override { return 1; }
};

class DialogueWithBoss2 : public DialogueWithBoss {
 public:
  static inline engine::Ref<DialogueWithBoss2> i;
  void onCreate() override;

 protected:
  int bossNumber() const override { return 2; }
};

}  // namespace Velbrin

#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

// The controls page: one row per remappable action, named as the action ("jump"), each with the
// texts "Label", "Keys" and "Pad" and a button bound to Listen with the action's name. A row
// pressed listens for the next key or gamepad button, which becomes that action's; what that took
// from another action, or why it was refused, shows in `status`. Escape or Start (pause's own,
// refused for anything else) or the row pressed again leave the binding as it was. The bindings
// are stored at once.
class ControlsPanel : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ControlsPanel>& type);

  std::vector<engine::Ref<engine::Object>> rows;
  engine::Ref<engine::Text> status;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void Listen(const std::string& action);
  void ResetDefaults();
  void Refresh();

  const std::string& listeningTo() const { return listening_; }

 private:
  void take(const engine::Input::Press& press);
  void say(const std::string& english, const std::string& indonesian);
  std::string labelOf(const std::string& action) const;
  engine::Object* row(const std::string& action) const;

  std::string listening_;  // the action waiting for its key, or empty
};

}  // namespace Velbrin

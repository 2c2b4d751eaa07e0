/*
 * Button behaviours that change scene, quit the application or open a web page. The back button
 * wires itself to its Button when it starts; the others act through their registered operations.
 */
#include "game/ui/scene_buttons.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/button.hpp"

namespace Velbrin {
using namespace engine;

void buttonBackScript::onStart() {
  auto* button = getComponent<Button>();
  if (!button) return;
  Ref<buttonBackScript> self(this);
  // Decided once at start and copied into the listener, so scenes loaded later do not change where
  // this button leads.
  const bool inMenu = scenes().isLoaded("Menu");
  button->onClick.addListener([self, inMenu] {
    if (!self) return;
    if (inMenu) self->gotoHome();
    else self->gotoMenu();
  });
}

void buttonBackScript::gotoHome() { scenes().loadScene("Home"); }
void buttonBackScript::gotoMenu() { scenes().loadScene("Menu"); }

void AppQuit::ExitGame() {
  Device::quit();
  log("exit game");
}

// The address comes from the caller; none is kept here.
void PrivacyPolicy::GotoPrivacyPolicyPage(const std::string& link) { Device::openUrl(link); }

void buttonBackScript::describe(engine::TypeBuilder<buttonBackScript>& type) {
  ENGINE_OPS(type, gotoHome, gotoMenu);
}

void AppQuit::describe(engine::TypeBuilder<AppQuit>& type) {
  ENGINE_OPS(type, ExitGame);
}

void PrivacyPolicy::describe(engine::TypeBuilder<PrivacyPolicy>& type) {
  ENGINE_OPS(type, GotoPrivacyPolicyPage);
}

}  // namespace Velbrin

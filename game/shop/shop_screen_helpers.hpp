#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Text;
}

namespace Velbrin::shop_screen {

// The small steps the shop's buying and upgrade rows share; absent objects are skipped.

// The shop's sound 0 (done) or 1 (refused).
void playAudio(int id);
// Asks the cloud save to store the shop's changes.
void requestCloudSave();
// Activates a panel.
void show(const engine::Ref<engine::Object>& o);
void setText(const engine::Ref<engine::Text>& t, std::string s);

}  // namespace Velbrin::shop_screen

/*
 * Wraps four small shop actions in null tests, so callers can use them without checking whether
 * the sound player, cloud save, panel or text exists. Each call does nothing when its target is
 * absent.
 */
#include "game/shop/shop_screen_helpers.hpp"

#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"

namespace Velbrin::shop_screen {

void playAudio(int id) {
  if (AudioForCanvas::instance) AudioForCanvas::instance->playAudio(id);
}

void requestCloudSave() {
  if (GPG_CloudSaveData::instance) GPG_CloudSaveData::instance->SaveData();
}

void show(const engine::Ref<engine::Object>& o) {
  if (o) o->setActive(true);
}

void setText(const engine::Ref<engine::Text>& t, std::string s) {
  if (t) t->text = std::move(s);
}

}  // namespace Velbrin::shop_screen

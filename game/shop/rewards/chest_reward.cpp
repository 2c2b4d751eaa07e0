/*
 * Keeps a chest button disabled until a set time has passed since the last opening, and draws the
 * countdown meanwhile. The opening time is shared through a static member and loaded from the
 * settings on creation. Each update of a disabled button recomputes the time left, then either
 * enables the button or rewrites the timer text.
 */
#include "game/shop/rewards/chest_reward.hpp"

#include <cstdio>

#include "engine/anim/simple_animation.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/online/cloud_record.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void ChestReward::onCreate() {
  chestButton = getComponent<Button>();
  anim = getComponent<SimpleAnimation>();
  // Text that does not parse gives 0, an opening so long ago that the chest counts as ready.
  LastChestOpen = CloudRecord::parseU64(settings(engine()).getString(PlayerPrefs_TAG::TAG_LASTCHESTOPEN, "0")).value_or(0);
  if (!isChestReady() && chestButton) chestButton->interactable = false;
}

bool ChestReward::isChestReady() {
  // Unsigned: a stamp in the future (the clock set back) wraps to a huge difference: ready.
  diff = Device::localClockTicks() - LastChestOpen;
  // Ticks are 100 ns, so 10000 make a millisecond. With time_wait 3600000 and ten minutes gone, m
  // is 600000 and secondLeft is 3000, shown as "0h 50m 00s".
  m = diff / 10000;
  secondLeft = (time_wait - static_cast<float>(m)) / 1000.0f;
  // Exactly zero still counts as waiting.
  if (secondLeft >= 0) {
    draw(false);
    if (anim && anim->isPlaying()) anim->stop();
    return false;
  }
  const int language = GameLanguageManager::language(engine());
  // Languages other than 0 and 1 keep the text they have.
  if (txt_timer && (language == 0 || language == 1)) txt_timer->text = language == 1 ? "HADIAH SIAP!" : "REWARD READY!";
  draw(true);
  if (anim && !anim->isPlaying()) anim->play();
  return true;
}

void ChestReward::draw(bool opaque) {
  const float alpha = (opaque ? 255.0f : 100.0f) / 255.0f;
  if (go_setAlpa.size() > 0 && go_setAlpa[0])
    if (auto* img = go_setAlpa[0]->getComponent<Image>()) img->color = {1, 1, 1, alpha};
  if (go_setAlpa.size() > 1 && go_setAlpa[1])
    if (auto* text = go_setAlpa[1]->getComponent<Text>()) text->color = {1, 0, 18.0f / 255.0f, alpha};
}

bool ChestReward::countdownText(int s, int language, std::string& out) {
  if (language != 0 && language != 1) return false;
  // For 3909 seconds, hours is 1 and rest is 309, which gives 5 minutes and 9 seconds.
  const int hours = s / 3600, rest = s - hours * 3600;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d%s%02dm %02d%s", hours, language == 1 ? "j " : "h ", rest / 60, rest % 60,
                language == 1 ? "d" : "s");
  out = buf;
  return true;
}

void ChestReward::update() {
  // An enabled button needs no timer. Disabling it elsewhere, as ButtonRewardAds does after an
  // advert, starts the countdown again.
  if (!chestButton || chestButton->interactable) return;
  if (isChestReady()) {
    chestButton->interactable = true;
    return;
  }
  std::string text;
  // The cast drops the fraction, so 59.9 seconds shows as 59.
  if (txt_timer && countdownText(static_cast<int>(secondLeft), GameLanguageManager::language(engine()), text))
    txt_timer->text = text;
}

void ChestReward::describe(engine::TypeBuilder<ChestReward>& type) {
  ENGINE_FIELDS(type, time_wait, go_setAlpa, txt_timer);
}

}  // namespace Velbrin

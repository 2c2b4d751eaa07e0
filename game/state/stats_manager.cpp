/*
 * Turns the stored upgrades and the equipped sword and shuriken into the hero's health, speed and
 * damage ranges. readStoredUpgrades loads the four additions within their limits and ends in
 * GetCurrentStat, which rebuilds every derived value from the defaults. AcakDamage draws from the
 * ranges as last built, so a changed upgrade or weapon counts only once they are rebuilt. SaveStat
 * goes the other way, from the members to the store.
 */
#include "game/state/stats_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stored_limits.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void Stats_Manager::onCreate() { claimPersistentInstance(this, Instance); }

// A run that starts straight in a level never saw the home screen: take the stored upgrades once
// so the hero does not start with no health.
void Stats_Manager::onStart() { readStoredUpgrades(); }

void Stats_Manager::update() {
  // The home screen is where upgrades and equipment change, so the store is the truth there.
  if (scenes().isLoaded("Home")) readStoredUpgrades();
}

void Stats_Manager::readStoredUpgrades() {
  using L = StoredLimits;
  tambahan_health = L::storedInt(settings(engine()), P::TAG_TAMBAHAN_HEALTH, 0, 0, L::kUpgradeMax);
  tambahan_ShurikenDamage = L::storedInt(settings(engine()), P::TAG_TAMBAHAN_SHURIKEN_DMG, 0, 0, L::kUpgradeMax);
  tambahan_swordDamage = L::storedInt(settings(engine()), P::TAG_TAMBAHAN_SWORD_DMG, 0, 0, L::kUpgradeMax);
  tambahan_speed = L::storedFloat(settings(engine()), P::TAG_TAMBAHAN_SPEED, 0, 0, L::kSpeedUpgradeMax);
  GetCurrentStat();
}

// Zeroes the stored additions and puts the base numbers back; the tambahan_ members keep their
// values until readStoredUpgrades next runs.
void Stats_Manager::SetDefaultPlayerStats() {
  settings(engine()).setInt(P::TAG_TAMBAHAN_HEALTH, 0);
  settings(engine()).setInt(P::TAG_TAMBAHAN_SHURIKEN_DMG, 0);
  settings(engine()).setFloat(P::TAG_TAMBAHAN_SPEED, 0.0f);
  settings(engine()).setInt(P::TAG_TAMBAHAN_SWORD_DMG, 0);
  min_shuriken_dmg = 10;
  max_shuriken_dmg = 30;
  min_sword_dmg = 20;
  max_sword_dmg = 40;
  Default_health = 100;
  Default_speed = 7;
}

namespace {

// Item k's bonus from a list that starts at item 1; item 0 and none equipped (-1) have none.
template <size_t N>
int itemBonus(const std::array<int, N>& bonus, int k) {
  // Item 1 reads bonus[0]; an index past the list, such as sword 7 of 6, gives 0 instead of
  // reading beyond the array.
  return k >= 1 && k <= static_cast<int>(N) ? bonus[k - 1] : 0;
}

}  // namespace

int Stats_Manager::equippedSwordBonus() const {
  // With no shop manager the index is -1, which itemBonus turns into no bonus.
  const int k = ShopManager::Instance() ? ShopManager::Instance()->equippedSword() : -1;
  return itemBonus(tambahan_dmg_pedang, k);
}

int Stats_Manager::equippedShurikenBonus() const {
  const int k = ShopManager::Instance() ? ShopManager::Instance()->equippedShuriken() : -1;
  return itemBonus(tambahan_dmg_shuriken, k);
}

void Stats_Manager::UpdateSwordDamage() {
  // Upgrade and weapon shift both ends alike, so the spread stays 20: an addition of 40 with sword
  // 2 (15) gives b = 55 and a range of 75 to 95.
  int b = tambahan_swordDamage + equippedSwordBonus();
  min_sword_dmg = b + 20;
  max_sword_dmg = b + 40;
}

void Stats_Manager::UpdateKunaiDamage() {
  int b = tambahan_ShurikenDamage + equippedShurikenBonus();
  min_shuriken_dmg = b + 10;
  max_shuriken_dmg = b + 30;
}

void Stats_Manager::GetCurrentStat() {
  UpdateSwordDamage();
  UpdateKunaiDamage();
  // Built from the default each time, not added to the last result, so repeated calls do not pile
  // up: 100 + 40 is 140 however often this runs.
  current_hp = Default_health + tambahan_health;
  current_speed = Default_speed + tambahan_speed;
}

void Stats_Manager::AcakDamage() {
  current_swordDamage = engine::Random::range(min_sword_dmg, max_sword_dmg);
  current_shurikenDamage = engine::Random::range(min_shuriken_dmg, max_shuriken_dmg);
}

// While the home screen is loaded, update overwrites these members from the store, so a change to
// them there lasts only if it is saved before the next update.
void Stats_Manager::SaveStat() {
  settings(engine()).setInt(P::TAG_TAMBAHAN_HEALTH, tambahan_health);
  settings(engine()).setInt(P::TAG_TAMBAHAN_SHURIKEN_DMG, tambahan_ShurikenDamage);
  settings(engine()).setInt(P::TAG_TAMBAHAN_SWORD_DMG, tambahan_swordDamage);
  settings(engine()).setFloat(P::TAG_TAMBAHAN_SPEED, tambahan_speed);
}

void Stats_Manager::describe(engine::TypeBuilder<Stats_Manager>& type) {
  ENGINE_FIELDS(type, Default_health, Default_speed);
  type.fieldList("tambahan_dmg_pedang_", 1, &Stats_Manager::tambahan_dmg_pedang)
      .fieldList("tambahan_dmg_shuriken_", 1, &Stats_Manager::tambahan_dmg_shuriken);
}

}  // namespace Velbrin

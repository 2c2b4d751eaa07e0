#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

class SkinColorPlayer;
class SwordChange;

// The hero shown in the menus, in the equipped sword and skin. In the shop a tap on an item's
// picture tries it on: the preview shows that sword or skin, locked or not, until another is
// tried on or the equipped items change (a purchase or an equip shows what was chosen).
class HeroPreview : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HeroPreview>& type);
  engine::Ref<SwordChange> look;
  engine::Ref<SkinColorPlayer> skin;

  void TrySword(int sword);
  void TrySkin(int skin);
  // After the look's and the skin's own per-frame updates, which show the equipped ones.
  void lateUpdate() override;

 private:
  void forgetTriesWhenEquipmentChanges();
  int triedSword_ = -1, triedSkin_ = -1;
  int equippedSword_ = -2, equippedSkin_ = -2;  // as last seen; -2 before the first frame
};

}  // namespace Velbrin

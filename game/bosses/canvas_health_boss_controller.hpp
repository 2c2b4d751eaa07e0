#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Velbrin {

// The boss health bar on the game display: hidden with its canvas until a fight starts, then the
// boss's name and its health in green, yellow and red; removed with its holder when the boss dies.
class CanvasHealthBossController : public engine::Behaviour {
 public:
  static inline engine::Ref<CanvasHealthBossController> i;

  engine::Ref<engine::Text> boss_name;
  engine::Ref<engine::Slider> HpSlider;
  engine::Ref<engine::Image> fill;

  static void describe(engine::TypeBuilder<CanvasHealthBossController>& type);

  void onCreate() override;
  void update() override;

  void setAttributeBossBattle(const std::string& name, int health);
  static void UpdateHealthValue(int health);
  // Removes the bar's parent: the bar and its holder.
  static void Destroy();

  // The fill colour for value v of maximum m.
  static engine::Color fillColour(const engine::Engine& e, float v, float m);
};

}  // namespace Velbrin

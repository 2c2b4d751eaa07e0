#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Canvas;
class Slider;
class Text;
}  // namespace engine

namespace Velbrin {

// The start-up screen: signs in, asks for the cloud record and fills its bar 0.001 a frame before
// opening "Home". The no-connection panel and the not-signed-in panel hold the bar still.
class LoadingCloudDataController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LoadingCloudDataController>& type);
  engine::Ref<engine::Slider> progressBar;  // 0 to 1
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Canvas> Panel_Error;
  engine::Ref<engine::Canvas> Panel_Not_Auth;
  bool PlayAnim = false;          // the text cycle was started (a scene may set it to skip the cycle)
  bool ShowPanelNotAuth = false;  // the first decision on Panel_Not_Auth was made

  void onStart() override;
  void update() override;
  void login();
  void Reload();
};

}  // namespace Velbrin

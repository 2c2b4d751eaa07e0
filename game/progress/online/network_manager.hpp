#pragma once
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Canvas;
struct WebResponse;
}  // namespace engine

namespace Velbrin {

// The connectivity probe: a plain GET of the build's probe address; online means the request
// layer reported no error. Answers come on the game thread in a later frame. Persistent.
class NetworkManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<NetworkManager>& type);
  static inline engine::Ref<NetworkManager> Instance;
  static NetworkManager* instance() { return Instance.get(); }

  engine::Ref<engine::Object> canvasCircleLoading;  // shown while the start-up probe runs
  bool isConnected = false;                         // result of the start-up probe
  bool IsDoneChecking = false;

  void onCreate() override;
  void onStart() override;

  // One answer per call, from a fresh request, unless StopCheckInternet cancels it first.
  static void CheckInternet(std::function<void(bool)> isConnected);
  // Also shows the canvas when offline and hides it when online, before answering.
  static void CheckInternet(engine::Ref<engine::Canvas> canvasToShowWhenNotConnected,
                            std::function<void(bool)> connect);
  // Cancels every probe of the instance still waiting; their callbacks never run.
  static void StopCheckInternet();

 private:
  engine::Routine StartUpProbe();
  engine::Routine Probe(std::function<void(const engine::WebResponse&)> then);
  static void startProbe(std::function<void(const engine::WebResponse&)> then);
};

}  // namespace Velbrin

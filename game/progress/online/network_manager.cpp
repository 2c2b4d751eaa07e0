/*
 * Finds out whether the device is online by sending a web request from a routine on the persistent
 * instance. Probe does the waiting; StartUpProbe uses it once for the flags and the loading
 * canvas, while the static CheckInternet calls start a probe of their own each time and pass the
 * result to their callback.
 */
#include "game/progress/online/network_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/net/web_requests.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/ui/canvas.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void NetworkManager::onCreate() { claimPersistentInstance(this, Instance); }

void NetworkManager::onStart() { startRoutine(StartUpProbe()); }

// The callback is taken by value so that it lives in the routine across the waits. It is called
// without a null check, so callers must pass a real function.
engine::Routine NetworkManager::Probe(std::function<void(const engine::WebResponse&)> then) {
  engine::WebResponse result;
  engine::WebRequests* web = engine().get<engine::WebRequests>();
  if (!web) {
    // The wait keeps this failure as asynchronous as a real request: the answer does not come
    // inside the caller's own call.
    co_await engine::nextFrame();
    result.error = "no web client";
  } else {
    engine::WebRequest request = web->get(buildSettings(engine()).probeUrl);
    co_await engine::until([&request] { return request.done(); });
    result = request.response();
  }
  then(result);
}

engine::Routine NetworkManager::StartUpProbe() {
  if (canvasCircleLoading) canvasCircleLoading->setActive(true);
  co_await Probe([this](const engine::WebResponse& r) {
    // Only this start-up probe sets the two flags; later CheckInternet calls leave them as they
    // are.
    isConnected = !r.failed();
    IsDoneChecking = true;
    if (canvasCircleLoading) canvasCircleLoading->setActive(false);
    if (r.failed())
      engine::log("Done Checking : youre offline because " + r.error);
    else
      engine::log("Done Checking : youre online");
  });
}

// Without an instance there is nothing to run the routine on, so the callback is dropped and the
// caller gets no answer, not even "offline".
void NetworkManager::startProbe(std::function<void(const engine::WebResponse&)> then) {
  NetworkManager* self = instance();
  if (!self) {
    engine::logError("NetworkManager: no instance, so the connection cannot be checked");
    return;
  }
  self->startRoutine(self->Probe(std::move(then)));
}

void NetworkManager::CheckInternet(std::function<void(bool)> isConnected) {
  startProbe([isConnected = std::move(isConnected)](const engine::WebResponse& r) {
    if (isConnected) isConnected(!r.failed());
  });
}

void NetworkManager::CheckInternet(engine::Ref<engine::Canvas> canvasToShowWhenNotConnected,
                                   std::function<void(bool)> connect) {
  startProbe([canvas = canvasToShowWhenNotConnected, connect = std::move(connect)](const engine::WebResponse& r) {
    if (canvas) canvas->setEnabled(r.failed());
    if (connect) connect(!r.failed());
  });
}

void NetworkManager::StopCheckInternet() {
  // This takes in StartUpProbe too: if it is still waiting, its flags stay unset.
  if (NetworkManager* self = instance()) self->stopAllRoutines();
}

void NetworkManager::describe(engine::TypeBuilder<NetworkManager>& type) {
  ENGINE_FIELDS(type, canvasCircleLoading);
}

}  // namespace Velbrin

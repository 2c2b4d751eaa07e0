#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio_sdl/sdl_audio_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/net/web_requests.hpp"
#include "engine/services/game_services.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/services/remote_config.hpp"
#include "engine/services/rewarded_ads.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/platform_subsystem.hpp"
#include "engine/platform/window_placement.hpp"
#include "engine/render/render_subsystem.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui_system.hpp"

namespace Velbrin {

struct SessionSettings {
  std::string contentDir;
  std::vector<std::string> spritePacks;  // atlas packs tried after <content>/sprites/atlas.pack
  bool display = true;       // a window or an offscreen surface; false: no drawing at all
  bool headless = true;      // offscreen surface and the null audio backend
  std::optional<std::string> storePath;  // none: an in-memory settings store
  bool network = false;  // real web requests; off: every request answers offline (headless runs, tests)
  // The connection counts as present (without real requests, every one answers) and the local
  // game services sign the local player in at start, so the online paths run headless.
  bool online = false;
  engine::WindowPlacement window;  // the window's size and full-screen state (not headless)
};

// The game running on the engine: the settings store, the engine, its modules in frame order
// (window events, input, web requests, game services, adverts, physics, animation, audio, UI,
// drawing), the registered types and the
// content. The app, the benchmarks and the end-to-end tests all start the game through it.
class Session {
 public:
  explicit Session(const SessionSettings& settings);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // False when the display or the content could not be set up (the log says why).
  bool ok() const { return ok_; }
  engine::Engine& engine() { return *engine_; }
  engine::Input& input() { return *input_; }
  engine::PlatformSubsystem* platform() { return platform_.get(); }  // none headless
  engine::RenderSubsystem* render() { return render_.get(); }
  engine::SettingsStore& store() { return *store_; }
  // What the null backend played (headless runs and runs without a sound device).
  const engine::NullAudioBackend& nullAudio() const { return nullAudio_; }

 private:
  bool setUp(const SessionSettings& s);

  std::unique_ptr<engine::SettingsStore> store_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::PlatformSubsystem> platform_;
  std::unique_ptr<engine::RenderSubsystem> render_;
  std::unique_ptr<engine::Input> input_;
  std::unique_ptr<engine::PhysicsWorld> physics_;
  std::unique_ptr<engine::AnimationSystem> animation_;
  engine::NullAudioBackend nullAudio_;
  engine::SdlAudioBackend deviceAudio_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::WebRequests> web_;
  std::unique_ptr<engine::LocalGameServices> services_;
  std::unique_ptr<engine::RewardedAds> ads_;
  std::unique_ptr<engine::RemoteConfig> remoteConfig_;
  bool ok_ = false;
};

}  // namespace Velbrin

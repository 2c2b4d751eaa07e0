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

// The composition root: the engine with every part of a run added to it (the settings store, the
// window, the renderer, input, build settings, web requests, game services, adverts, remote
// config, physics, animation, the audio backend and audio, the UI), the registered types, the
// content and the game's hooks. Each subsystem takes its turns in the frame by its declared
// engine::FrameSlot; the engine releases the parts in reverse order when the session ends. The
// app, the benchmarks, the fuzz targets and the end-to-end tests all start the game through it.
class Session {
 public:
  explicit Session(const SessionSettings& settings);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // False when the display or the content could not be set up (the log says why).
  bool ok() const { return ok_; }
  engine::Engine& engine() { return *engine_; }
  engine::Input& input() { return *engine_->get<engine::Input>(); }
  engine::PlatformSubsystem* platform() { return engine_->get<engine::PlatformSubsystem>(); }  // none headless
  engine::RenderSubsystem* render() { return engine_->get<engine::RenderSubsystem>(); }
  engine::SettingsStore& store() { return *engine_->get<engine::SettingsStore>(); }

 private:
  bool setUp(const SessionSettings& s);

  // Owns every part of the run; they go in reverse order after the objects.
  std::unique_ptr<engine::Engine> engine_;
  bool ok_ = false;
};

}  // namespace Velbrin

#pragma once
#include <memory>

#include "app/options.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio_sdl/sdl_audio_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/render_subsystem.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui_system.hpp"

namespace velbrin_app {

// Sets up the engine, its modules, the player's store and the content, then runs frames: as fast
// as possible with a fixed frame duration when headless, in real time in a window otherwise.
class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  int run();

 private:
  bool setUp();
  bool setUpInput();
  void setUpAudio();
  int64_t frameBudget() const;
  void runHeadless(int64_t budget);
  void runWindowed(int64_t budget);
  void finish(int64_t frames);
  void printReport(int64_t frames) const;

  Options options_;
  std::string contentDir_;
  std::unique_ptr<engine::SettingsStore> store_;
  std::unique_ptr<engine::Engine> engine_;
  // Subsystems in their order in the frame: window events, input, physics, animation, audio, UI, drawing.
  std::unique_ptr<engine::RenderSubsystem> render_;
  std::unique_ptr<engine::Input> input_;
  std::unique_ptr<engine::PhysicsWorld> physics_;
  std::unique_ptr<engine::AnimationSystem> animation_;
  engine::NullAudioBackend nullAudio_;
  engine::SdlAudioBackend deviceAudio_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::InputRecorder> recorder_;
  std::unique_ptr<engine::InputReplay> replay_;
  std::unique_ptr<engine::InputSource> bot_;
};

}  // namespace velbrin_app

/*
 * Builds the engine of one run by adding its parts in a fixed order, then installs the content and
 * the game on top. The order follows what the parts need: the types are registered before the
 * content is installed, the renderer takes the handle of the opened window, and Audio takes the
 * chosen backend. A failure of the display or the content stops the set-up at once, leaving ok()
 * false and the engine partly built.
 */
#include "app/session.hpp"

#include "engine/anim/animation_library.hpp"
#include "engine/anim/register_types.hpp"
#include "engine/audio/register_types.hpp"
#include "engine/camera/register_types.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/net/network_web_requests.hpp"
#include "engine/net/scripted_web_requests.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/physics/register_types.hpp"
#include "engine/synth/sound_bank.hpp"
#include "engine/ui/register_types.hpp"
#include "game/register_types.hpp"

namespace Velbrin {
using namespace engine;

Session::Session(const SessionSettings& settings) { ok_ = setUp(settings); }

Session::~Session() = default;

bool Session::setUp(const SessionSettings& s) {
  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  e.add(s.storePath ? SettingsStore::open(*s.storePath) : SettingsStore::inMemory());
  registerPhysicsTypes();
  registerAnimTypes();
  registerAudioTypes();
  registerCameraTypes();
  registerUiTypes();
  registerGameTypes();

  if (s.display) {
    RendererSettings video;
    if (!s.headless) {
      // Added to the engine only once it has opened, so a non-null platform() means there is a
      // window. It comes before the renderer, which draws into its handle; headless, video.window
      // keeps its default.
      auto platform = std::make_unique<PlatformSubsystem>(e);
      if (!platform->open({.width = s.window.width, .height = s.window.height, .title = "Velbrin",
                           .fullscreen = s.window.fullscreen})) {
        logError("the display could not be opened");
        return false;
      }
      video.window = e.add(std::move(platform)).window().handle();
    }
    auto render = std::make_unique<RenderSubsystem>(e);
    if (!render->open(video, s.contentDir, s.spritePacks)) {
      logError("the display could not be opened");
      return false;
    }
    e.add(std::move(render));
  }
  e.add(std::make_unique<Input>()).loadDefaultBindings(s.contentDir + "/config/input.json");
  const BuildSettings& build = e.add(std::make_unique<BuildSettings>(BuildSettings::load(s.contentDir + "/config/build.json")));
  if (!build.version.empty()) Device::setAppVersion(build.version);
  if (s.network) {
    e.add(makeNetworkWebRequests());
  } else {
    auto scripted = std::make_unique<ScriptedWebRequests>();
    scripted->online = s.online;
    // Added under the interface type, so code asking the engine for WebRequests finds it whichever
    // implementation was chosen.
    e.addAs<WebRequests>(std::move(scripted));
  }
  auto services = std::make_unique<LocalGameServices>(Device::dataDirectory() + "/services");
  if (s.online) {
    services->activate({.savedGamesEnabled = true});
    services->authenticate(nullptr);
  }
  e.addAs<GameServices>(std::move(services));
  e.addAs<RewardedAds>(std::make_unique<LocalRewardedAds>(std::vector<std::string>{build.adsPlacement}));
  e.add(std::make_unique<RemoteConfig>(e, build.remoteConfigUrl, s.contentDir + "/config"));
  e.add(std::make_unique<PhysicsWorld>(e)).loadLayers(s.contentDir + "/config/layers.json");
  e.add(std::make_unique<AnimationSystem>(e));
  AnimationLibrary::setDirectory(s.contentDir + "/anim");
  auto device = std::make_unique<SdlAudioBackend>();
  AudioBackend* backend = nullptr;
  // A headless run does not even try the device. If opening it fails, the null backend takes its
  // place and the run goes on without sound.
  if (!s.headless && device->open()) backend = &e.addAs<AudioBackend>(std::move(device));
  else backend = &e.addAs<AudioBackend>(std::make_unique<NullAudioBackend>());
  e.add(std::make_unique<Audio>(e, *backend));
  loadSoundFolder(s.contentDir + "/sounds");
  e.add(std::make_unique<UiSystem>(e));

  // Left to the end, when the subsystems are in place; installGame() runs only if the content was
  // installed.
  if (!ContentLibrary::install(e, s.contentDir)) return false;
  installGame(e);
  return true;
}

}  // namespace Velbrin

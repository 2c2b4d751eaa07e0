/*
 * Builds and takes down one complete run of the game: the store, the engine and the modules
 * plugged into it. The constructor leaves the work to setUp and keeps its result in ok_, so a step
 * that returns false leaves a partly built session behind. setUp goes from the foundations upward,
 * and the content library and the game's hooks come last because they build on the rest. The
 * destructor undoes this in an order of its own and copes with modules that were not created.
 */
#include "game/session.hpp"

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

Session::~Session() {
  // Behaviours go first (they may still reach the modules), then the modules, which unhook
  // themselves from the engine, then the engine itself, then the store.
  if (engine_) {
    engine_->shutDown();
    // The session owns the modules and the engine receives plain pointers, so each one is taken
    // out of the engine before it is destroyed below. The tests cover a setUp that returned early.
    if (ads_) engine_->removeSubsystem(ads_.get());
    if (services_) engine_->removeSubsystem(services_.get());
    if (web_) engine_->removeSubsystem(web_.get());
    if (ui_) engine_->removeSubsystem(&ui_->navigation());
    if (audio_) engine_->removeSubsystem(audio_.get());
    if (input_) engine_->removeSubsystem(input_.get());
    if (render_) engine_->removeSubsystem(render_.get());
    if (platform_) engine_->removeSubsystem(platform_.get());
  }
  remoteConfig_.reset();
  ads_.reset();
  services_.reset();
  web_.reset();
  ui_.reset();
  audio_.reset();
  animation_.reset();
  physics_.reset();
  input_.reset();
  render_.reset();  // the renderer before the window it draws into
  platform_.reset();
  engine_.reset();
  // Clears the global pointer only if it still refers to this session's store, so one set later by
  // someone else is kept.
  if (SettingsStore::current() == store_.get()) SettingsStore::setCurrent(nullptr);
}

bool Session::setUp(const SessionSettings& s) {
  store_ = s.storePath ? SettingsStore::open(*s.storePath) : SettingsStore::inMemory();
  SettingsStore::setCurrent(store_.get());

  engine_ = std::make_unique<Engine>();
  registerPhysicsTypes();
  registerAnimTypes();
  registerAudioTypes();
  registerCameraTypes();
  registerUiTypes();
  registerGameTypes();

  // There are three cases. Without a display both platform_ and render_ stay null; a headless
  // display opens the renderer with no window handle; otherwise the window opens first, because
  // the renderer needs its handle.
  if (s.display) {
    RendererSettings video;
    if (!s.headless) {
      platform_ = std::make_unique<PlatformSubsystem>();
      if (!platform_->open({.width = s.window.width, .height = s.window.height, .title = "Velbrin",
                            .fullscreen = s.window.fullscreen})) {
        logError("the display could not be opened");
        return false;
      }
      engine_->addSubsystem(platform_.get());
      video.window = platform_->window().handle();
    }
    render_ = std::make_unique<RenderSubsystem>();
    if (!render_->open(video, s.contentDir, s.spritePacks)) {
      logError("the display could not be opened");
      return false;
    }
    engine_->addSubsystem(render_.get());
  }
  input_ = std::make_unique<Input>();
  input_->loadDefaultBindings(s.contentDir + "/config/input.json");
  engine_->addSubsystem(input_.get());
  // Loaded ahead of the ads and the remote configuration, which read their placement and address
  // from the current build settings below.
  BuildSettings::load(s.contentDir + "/config/build.json");
  if (!BuildSettings::current().version.empty()) Device::setAppVersion(BuildSettings::current().version);
  if (s.network) {
    web_ = makeNetworkWebRequests();
  } else {
    auto scripted = std::make_unique<ScriptedWebRequests>();
    // This flag matters just for scripted requests. With s.network set, s.online decides only the
    // sign-in further down.
    scripted->online = s.online;
    web_ = std::move(scripted);
  }
  engine_->addSubsystem(web_.get());
  services_ = std::make_unique<LocalGameServices>(Device::dataDirectory() + "/services");
  engine_->addSubsystem(services_.get());
  // The services are added to the engine either way; an offline session merely skips activation
  // and sign-in.
  if (s.online) {
    services_->activate({.savedGamesEnabled = true});
    services_->authenticate(nullptr);
  }
  ads_ = std::make_unique<LocalRewardedAds>(std::vector<std::string>{BuildSettings::current().adsPlacement});
  engine_->addSubsystem(ads_.get());
  remoteConfig_ = std::make_unique<RemoteConfig>(BuildSettings::current().remoteConfigUrl, s.contentDir + "/config");
  physics_ = std::make_unique<PhysicsWorld>(*engine_);
  physics_->loadLayers(s.contentDir + "/config/layers.json");
  animation_ = std::make_unique<AnimationSystem>(*engine_);
  AnimationLibrary::setDirectory(s.contentDir + "/anim");
  AudioBackend* backend = &nullAudio_;
  // The headless test comes first, so a headless run does not try to open the sound device. If
  // opening fails, the null backend stays in use and setUp goes on.
  if (!s.headless && deviceAudio_.open()) backend = &deviceAudio_;
  audio_ = std::make_unique<Audio>(*backend);
  engine_->addSubsystem(audio_.get());
  loadSoundFolder(s.contentDir + "/sounds");
  ui_ = std::make_unique<UiSystem>(*engine_);
  engine_->addSubsystem(&ui_->navigation());

  // A failure here returns before installGame, so the game's hooks are not set and ok_ becomes
  // false.
  if (!ContentLibrary::install(*engine_, s.contentDir)) return false;
  installGame(*engine_);
  return true;
}

}  // namespace Velbrin

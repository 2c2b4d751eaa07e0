#include "app/runtime.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/sample_behaviours.hpp"
#include "engine/content/content_library.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/run_report.hpp"
#include "engine/device/device.hpp"
#include "game/register_types.hpp"

namespace velbrin_app {
using namespace engine;

namespace {
std::string contentDirectory(const Options& o) {
  if (o.contentDir) return *o.contentDir;
  if (const char* env = std::getenv("VELBRIN_CONTENT"); env && *env) return env;
  return VELBRIN_CONTENT_DIR;
}

const std::vector<std::string> kReportFields = {
    "scene", "build_index", "frames", "game_time", "outcome", "hero_alive", "hero_x", "hero_y", "health",
    "gold", "bonus", "ammo", "time_left", "score", "level_reached", "errors"};
}  // namespace

Runtime::Runtime(const Options& options) : options_(options) {}

Runtime::~Runtime() {
  engine_.reset();
  SettingsStore::setCurrent(nullptr);
}

bool Runtime::setUp() {
  Random::seed(options_.seed);
  if (options_.dataDir) Device::setDataDirectory(*options_.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(Device::dataDirectory(), ec);
  if (ec) logError("data directory " + Device::dataDirectory() + " cannot be made: " + ec.message());
  store_ = SettingsStore::open(Device::dataDirectory() + "/settings.db");
  SettingsStore::setCurrent(store_.get());

  engine_ = std::make_unique<Engine>();
  registerSampleBehaviours();
  Velbrin::registerGameTypes();
  if (!ContentLibrary::install(*engine_, contentDirectory(options_))) return false;
  Velbrin::installGame(*engine_);

  if (options_.scene) return engine_->scenes().loadScene(*options_.scene);
  return engine_->scenes().loadScene(options_.level.value_or(0));
}

int64_t Runtime::frameBudget() const {
  if (options_.frames) return *options_.frames;
  if (options_.seconds) return static_cast<int64_t>(*options_.seconds * options_.fps + 0.5);
  return options_.headless ? static_cast<int64_t>(10 * options_.fps) : -1;
}

int Runtime::run() {
  if (!setUp()) {
    std::fprintf(stderr, "velbrin: start-up failed, see the log above\n");
    return 1;
  }
  const int64_t budget = frameBudget();
  const float dt = static_cast<float>(1.0 / options_.fps);
  int64_t frames = 0;
  while ((budget < 0 || frames < budget) && !Device::quitRequested()) {
    engine_->runFrame(dt);
    ++frames;
  }
  if (options_.report) printReport(frames);
  return 0;
}

void Runtime::printReport(int64_t frames) const {
  RunReport::addFiller([&](nlohmann::ordered_json& j) {
    const auto& scene = engine_->scenes().activeScene();
    j["scene"] = scene.name;
    j["build_index"] = scene.buildIndex;
    j["frames"] = frames;
    j["game_time"] = engine_->time().time;
    j["errors"] = Log::errorCount();
  });
  std::printf("%s\n", RunReport::build(kReportFields).dump().c_str());
  std::fflush(stdout);
}

}  // namespace velbrin_app

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  int id = 0;  // counts loads; objects remember the load they belong to
};

// The build list and the one loaded scene. Loads requested during a frame apply at the start of
// the next frame. Names match without regard to case; only scenes of the build list load.
class SceneManager {
 public:
  // Builds the objects of a scene (set by the content loaders).
  using Loader = std::function<void(const SceneInfo&)>;

  void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(std::string_view name) const;  // -1 when not in the build list
  void setLoader(Loader loader) { loader_ = std::move(loader); }

  bool loadScene(std::string_view name);  // false (and a log line) when not in the build list
  bool loadScene(int buildIndex);
  bool hasPendingLoad() const { return pending_.has_value(); }

  const SceneInfo& activeScene() const { return active_; }
  bool isLoaded(std::string_view name) const;
  bool isLoaded(int buildIndex) const { return active_.buildIndex == buildIndex && buildIndex >= 0; }

  static bool sameName(std::string_view a, std::string_view b);

 private:
  friend class Engine;
  std::optional<int> takePending();
  void activate(int buildIndex);

  std::vector<std::string> buildList_;
  Loader loader_;
  std::optional<int> pending_;
  SceneInfo active_;
  int loads_ = 0;
};

}  // namespace engine

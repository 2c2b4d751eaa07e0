/*
 * Turns a requested name or build index into a pending load. A request sets nothing but pending_.
 * takePending then hands the index over once, and activate makes that scene the active one.
 */
#include "engine/core/scene_manager.hpp"

#include <cctype>

#include "engine/core/log.hpp"

namespace engine {

bool SceneManager::sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int SceneManager::buildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (sameName(buildList_[i], name)) return static_cast<int>(i);
  return -1;
}

bool SceneManager::loadScene(std::string_view name) {
  int index = buildIndexOf(name);
  if (index < 0) {
    logError("scene '" + std::string(name) + "' is not in the build list");
    return false;
  }
  // A second request before takePending replaces the first, while a refused one leaves it pending.
  pending_ = index;
  return true;
}

bool SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    logError("scene build index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

bool SceneManager::isLoaded(std::string_view name) const {
  return active_.buildIndex >= 0 && sameName(active_.name, name);
}

std::optional<int> SceneManager::takePending() {
  auto p = pending_;
  pending_.reset();
  return p;
}

void SceneManager::activate(int buildIndex) {
  active_.buildIndex = buildIndex;
  // The index is not checked here; loadScene has already kept it within the build list.
  active_.name = buildList_[buildIndex];
  // Incremented first, so loads are numbered from 1 and 0 remains the id before any load.
  active_.id = ++loads_;
}

}  // namespace engine

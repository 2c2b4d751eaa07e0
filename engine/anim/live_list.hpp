#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled. Components join in onEnable
// and leave in onDisable, so the animation system steps them without walking the scene.
template <class T>
class LiveList {
 public:
  static void add(T* item) { items().push_back(item); }
  static void remove(T* item) {
    auto& v = items();
    if (auto it = std::find(v.begin(), v.end(), item); it != v.end()) v.erase(it);
  }
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace engine::testing {

// Writes every lifecycle call into a shared journal as "<tag>.<call>".
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public Behaviour {
 public:
  std::string tag;  // journal name; the object's name when empty
  Ref<Object> other;
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void fixedUpdate() override { note("fixed"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const char* what) { journal().push_back((tag.empty() ? object().name() : tag) + "." + what); }
};

class LateProbe : public Probe {};  // registered with a later execution order

inline void registerProbes() {
  TypeRegistry::add<Probe>("Probe").field("tag", &Probe::tag).field("other", &Probe::other);
  TypeRegistry::add<LateProbe>("LateProbe").inherits<Probe>().order(100);
}

}  // namespace engine::testing

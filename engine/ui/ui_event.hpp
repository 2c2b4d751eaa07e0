#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// One call bound in a scene file:
//   {"object": "@Canvas/Menu", "behaviour": "PindahScene", "operation": "pindahScene", "argument": "Home"}
// It calls the operation on the first behaviour of that type on the object. Without an argument,
// an event that carries a value (a slider's value, a drop-down's index) passes that value.
struct UiAction {
  Ref<Object> object;
  std::string behaviour;
  std::string operation;
  std::variant<std::monostate, int, float, std::string, bool, Ref<Object>> argument;

  void invoke(const OpArg& eventValue) const;
};

// Reads a list of actions, checking each type, operation and argument against the registry.
// `eventHasValue`: an operation taking an argument may then go without one.
std::string readUiActions(std::vector<UiAction>& out, const Json& j, FieldContext& ctx, bool eventHasValue);
void copyUiActions(std::vector<UiAction>& dst, const std::vector<UiAction>& src, const CloneMap& map);

// The listeners of one UI event: the scene file's actions, then the listeners added by code, in
// the order they were added. A listener added while the event runs is first called by the next.
template <class... A>
class UiEvent {
 public:
  using Listener = std::function<void(A...)>;
  std::vector<UiAction> actions;

  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void removeAllListeners() { listeners_.clear(); }  // the scene's actions stay
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(A... args) const {
    // Copies: a listener may add listeners or remove them all while this runs.
    const std::vector<UiAction> bound = actions;
    const std::vector<Listener> added = listeners_;
    OpArg value;
    if constexpr (sizeof...(A) == 1) value = OpArg(args...);
    for (const UiAction& a : bound) a.invoke(value);
    for (const Listener& l : added) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

// Scene files set an event's actions; copies of an object keep the actions (remapped into the
// copy), not the listeners added by code.
template <class... A>
struct FieldCodec<UiEvent<A...>> {
  static std::string read(UiEvent<A...>& v, const Json& j, FieldContext& ctx) {
    return readUiActions(v.actions, j, ctx, sizeof...(A) > 0);
  }
  static void copy(UiEvent<A...>& d, const UiEvent<A...>& s, const CloneMap& map) {
    copyUiActions(d.actions, s.actions, map);
  }
};

}  // namespace engine

/*
 * Reads, runs and copies the actions that scene files bind to UI events. Reading resolves the
 * object and checks type, operation and argument against the registry, so mistakes surface with a
 * message at load. Running looks the behaviour up on the object anew each time, since the object
 * or behaviour may have gone since. Readers return an empty string for success and otherwise the
 * error text, to which each caller adds where it happened.
 */
#include "engine/ui/ui_event.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {
namespace {

// An object argument is unwrapped from its Ref at the moment of the call; the other alternatives
// pass through as they are.
OpArg toOpArg(const decltype(UiAction::argument)& a) {
  return std::visit(
      [](const auto& v) -> OpArg {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Ref<Object>>)
          return OpArg(v.get());
        else
          return OpArg(v);
      },
      a);
}

// The operation's declared kind decides what is accepted, not the JSON value: 3 is fine for a
// Float operation, while 3.0 is refused for an Int one. An operation without an argument refuses
// the key even when its value is null.
std::string readArgument(UiAction& a, OpArgKind kind, const Json& j, FieldContext& ctx) {
  switch (kind) {
    case OpArgKind::None:
      return "operation '" + a.operation + "' takes no argument";
    case OpArgKind::Int:
      if (!j.is_number_integer()) return "argument: " + jsonTypeError("a whole number", j);
      a.argument = j.get<int>();
      return {};
    case OpArgKind::Float:
      if (!j.is_number()) return "argument: " + jsonTypeError("a number", j);
      a.argument = j.get<float>();
      return {};
    case OpArgKind::String:
      if (!j.is_string()) return "argument: " + jsonTypeError("a string", j);
      a.argument = j.get<std::string>();
      return {};
    case OpArgKind::Bool:
      if (!j.is_boolean()) return "argument: " + jsonTypeError("true or false", j);
      a.argument = j.get<bool>();
      return {};
    case OpArgKind::Object: {
      Object* o = nullptr;
      if (auto err = readObjectReference(o, j, ctx); !err.empty()) return "argument: " + err;
      a.argument = Ref<Object>(o);
      return {};
    }
  }
  return {};
}

std::string readAction(UiAction& a, const Json& j, FieldContext& ctx, bool eventHasValue) {
  if (!j.is_object()) return jsonTypeError("{\"object\", \"behaviour\", \"operation\", \"argument\"}", j);
  // Unknown keys are errors, so a misspelt "argument" is reported instead of being ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "object" && it.key() != "behaviour" && it.key() != "operation" && it.key() != "argument")
      return "unknown key '" + it.key() + "'";
  if (!j.contains("object") || !j.contains("behaviour") || !j.contains("operation"))
    return "needs \"object\", \"behaviour\" and \"operation\"";
  Object* target = nullptr;
  if (auto err = readObjectReference(target, j["object"], ctx); !err.empty()) return "object: " + err;
  // A reference that resolves to null without an error is still refused, as an action needs an
  // object to act on.
  if (!target) return "object: null";
  if (!j["behaviour"].is_string()) return "behaviour: " + jsonTypeError("a type name", j["behaviour"]);
  if (!j["operation"].is_string()) return "operation: " + jsonTypeError("an operation name", j["operation"]);
  a.object = target;
  a.behaviour = j["behaviour"].get<std::string>();
  a.operation = j["operation"].get<std::string>();
  const TypeInfo* type = TypeRegistry::find(a.behaviour);
  if (!type) return "unknown behaviour type '" + a.behaviour + "'";
  const OperationInfo* op = type->operation(a.operation);
  if (!op) return "type '" + a.behaviour + "' has no operation '" + a.operation + "'";
  if (j.contains("argument")) return readArgument(a, op->arg, j["argument"], ctx);
  // When the event supplies a value, the argument stays monostate, which tells invoke to pass that
  // value on.
  if (op->arg != OpArgKind::None && !eventHasValue)
    return "operation '" + a.operation + "' needs an argument";
  return {};
}

}  // namespace

// Failures are logged, not thrown, so the event's remaining listeners still run.
void UiAction::invoke(const OpArg& eventValue) const {
  Object* o = object.get();
  std::string what = behaviour + "." + operation;
  if (!o) {
    logError("UI action " + what + ": its object is gone");
    return;
  }
  const TypeInfo* type = TypeRegistry::find(behaviour);
  for (const auto& b : o->behaviours()) {
    // The type must match exactly, so a behaviour of a derived type is passed over, as is one
    // already destroyed.
    if (b->isDestroyed() || &b->type() != type) continue;
    // An argument bound in the scene wins over the event's value: a slider action bound with 5
    // gets 5 wherever the slider stands.
    OpArg arg = std::holds_alternative<std::monostate>(argument) ? eventValue : toOpArg(argument);
    if (!invokeOperation(*b, operation, arg)) logError("UI action " + what + ": no such operation");
    // Only the first match is tried, even if its operation could not be called.
    return;
  }
  logError("UI action " + what + ": object '" + o->path() + "' has no " + behaviour);
}

std::string readUiActions(std::vector<UiAction>& out, const Json& j, FieldContext& ctx, bool eventHasValue) {
  if (!j.is_array()) return jsonTypeError("a list of actions", j);
  // Actions are read into a separate list, so an error leaves `out` as it was. Messages count from
  // 0: a null object in the second action gives "action 1: object: null".
  std::vector<UiAction> actions(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    if (auto err = readAction(actions[i], j[i], ctx, eventHasValue); !err.empty())
      return "action " + std::to_string(i) + ": " + err;
  out = std::move(actions);
  return {};
}

// Object references go through the clone map, both the target and an object passed as argument; a
// plain assignment would leave the copy's actions pointing at the source's objects. Whatever `dst`
// held before is overwritten or cut off.
void copyUiActions(std::vector<UiAction>& dst, const std::vector<UiAction>& src, const CloneMap& map) {
  dst.resize(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    FieldCodec<Ref<Object>>::copy(dst[i].object, src[i].object, map);
    dst[i].behaviour = src[i].behaviour;
    dst[i].operation = src[i].operation;
    if (auto* ref = std::get_if<Ref<Object>>(&src[i].argument)) {
      Ref<Object> copied;
      FieldCodec<Ref<Object>>::copy(copied, *ref, map);
      dst[i].argument = copied;
    } else {
      dst[i].argument = src[i].argument;
    }
  }
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace engine {

using Json = nlohmann::json;

// What field readers need from the file being loaded: object paths and templates by name.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // "@A/B/C" without the "@": an object of the file being loaded; null when there is none.
  virtual Object* resolvePath(std::string_view path) = 0;
  // "prefab:name" without the prefix; null when there is none.
  virtual Object* resolveTemplate(std::string_view name) = 0;
};

// Maps each object and behaviour of a copied tree to its copy, so references inside it follow.
using CloneMap = std::unordered_map<const Trackable*, Trackable*>;

// How one field type is read from JSON and copied. Specialise for new field types; read returns
// an error text, empty on success.
template <class V, class Enable = void>
struct FieldCodec;

enum class PhaseMask : uint8_t { None = 0, Update = 1, FixedUpdate = 2, LateUpdate = 4 };

struct FieldInfo {
  std::string name;
  std::function<std::string(Behaviour&, const Json&, FieldContext&)> read;
  std::function<void(Behaviour& dst, const Behaviour& src, const CloneMap&)> copy;
};

// The argument of a named operation (animation events, scene-bound buttons).
using OpArg = std::variant<std::monostate, int, float, std::string, bool, Object*>;
enum class OpArgKind { None, Int, Float, String, Bool, Object };

struct OperationInfo {
  std::string name;
  OpArgKind arg = OpArgKind::None;
  std::function<void(Behaviour&, const OpArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> create;
  uint8_t phases = 0;
  int executionOrder = 0;  // lower runs earlier within a phase; ties keep creation order
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  bool hasPhase(PhaseMask p) const { return phases & static_cast<uint8_t>(p); }
};

namespace detail {
template <class T>
constexpr uint8_t phasesOf() {
  uint8_t m = 0;
  if (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) m |= uint8_t(PhaseMask::Update);
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) m |= uint8_t(PhaseMask::FixedUpdate);
  if (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>) m |= uint8_t(PhaseMask::LateUpdate);
  return m;
}
template <class A>
constexpr OpArgKind opArgKind() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return OpArgKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
    return OpArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>)
    return OpArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>)
    return OpArgKind::String;
  else
    return OpArgKind::Object;
}
int opArgToInt(const OpArg& a);
float opArgToFloat(const OpArg& a);
std::string opArgToString(const OpArg& a);
bool opArgToBool(const OpArg& a);
Object* opArgToObject(const OpArg& a);
// By value: an operation taking a reference gets one to this temporary, alive for the call.
template <class A>
std::decay_t<A> opArgAs(const OpArg& a) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return opArgToBool(a);
  else if constexpr (std::is_enum_v<D>)
    return static_cast<D>(opArgToInt(a));
  else if constexpr (std::is_integral_v<D>)
    return static_cast<D>(opArgToInt(a));
  else if constexpr (std::is_floating_point_v<D>)
    return static_cast<D>(opArgToFloat(a));
  else if constexpr (std::is_same_v<D, std::string>)
    return opArgToString(a);
  else if constexpr (std::is_same_v<D, Object*>)
    return opArgToObject(a);
  else
    return D(opArgToObject(a));  // Ref<Object>
}
}  // namespace detail

// The one TypeInfo of each behaviour type; named once registered.
template <class T>
TypeInfo& typeInfoOf() {
  static TypeInfo info = [] {
    TypeInfo t;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = [] { return std::unique_ptr<Behaviour>(new T()); };
    t.phases = detail::phasesOf<T>();
    return t;
  }();
  return info;
}

// Every registered type has this operation (bool argument): scene buttons switch behaviours on and
// off with it.
inline constexpr std::string_view kSetEnabledOperation = "set_enabled";

// Calls the named operation on one behaviour; false when its type has no such operation.
bool invokeOperation(Behaviour& b, std::string_view name, const OpArg& arg = {});

}  // namespace engine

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

#include "engine/core/object.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class M>
  TypeBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [member](Behaviour& b, const Json& j, FieldContext& ctx) {
          return FieldCodec<M>::read(static_cast<T&>(b).*member, j, ctx);
        },
        [member](Behaviour& dst, const Behaviour& src, const CloneMap& map) {
          FieldCodec<M>::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, map);
        }});
    return *this;
  }

  template <class C, class R>
  TypeBuilder& op(std::string name, R (C::*fn)()) {
    info_.operations.push_back({std::move(name), OpArgKind::None,
                                [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& op(std::string name, R (C::*fn)(A)) {
    info_.operations.push_back({std::move(name), detail::opArgKind<A>(), [fn](Behaviour& b, const OpArg& a) {
                                  (static_cast<T&>(b).*fn)(detail::opArgAs<A>(a));
                                }});
    return *this;
  }

  // Static operations (the game's "static" entry points that buttons and events call).
  template <class R>
  TypeBuilder& op(std::string name, R (*fn)()) {
    info_.operations.push_back({std::move(name), OpArgKind::None, [fn](Behaviour&, const OpArg&) { fn(); }});
    return *this;
  }
  template <class R, class A>
  TypeBuilder& op(std::string name, R (*fn)(A)) {
    info_.operations.push_back(
        {std::move(name), detail::opArgKind<A>(), [fn](Behaviour&, const OpArg& a) { fn(detail::opArgAs<A>(a)); }});
    return *this;
  }

  // Takes over the fields and operations of an already registered base type.
  template <class B>
  TypeBuilder& inherits() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = typeInfoOf<B>();
    info_.fields.insert(info_.fields.begin(), base.fields.begin(), base.fields.end());
    info_.operations.insert(info_.operations.begin(), base.operations.begin(), base.operations.end());
    return *this;
  }
  TypeBuilder& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Behaviour types by name: the scene loader, cloning, animation events and buttons find them here.
class TypeRegistry {
 public:
  template <class T>
  static TypeBuilder<T> add(std::string name) {
    TypeInfo& info = typeInfoOf<T>();
    info.name = std::move(name);
    info.fields.clear();
    info.operations.clear();
    info.operations.push_back({std::string(kSetEnabledOperation), OpArgKind::Bool,
                               [](Behaviour& b, const OpArg& a) { b.setEnabled(detail::opArgToBool(a)); }});
    table()[info.name] = &info;
    return TypeBuilder<T>(info);
  }
  // A second name for a registered type (scenes may use either).
  static void alias(const std::string& alias, const std::string& name);
  static const TypeInfo* find(std::string_view name);
  static std::vector<const TypeInfo*> all();

 private:
  static std::unordered_map<std::string, TypeInfo*>& table();
};

// Names of an enum's values for scene files (a value may also be given as its number).
template <class E>
struct EnumNames {
  static std::vector<std::pair<std::string, int>>& table() {
    static std::vector<std::pair<std::string, int>> t;
    return t;
  }
};
template <class E>
void registerEnum(std::vector<std::pair<std::string, int>> names) {
  EnumNames<E>::table() = std::move(names);
}

// ---- codecs of the built-in field types ----

std::string jsonTypeError(const char* expected, const Json& j);

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static std::string read(V& v, const Json& j, FieldContext&) {
    if (!j.is_number()) return jsonTypeError("a number", j);
    if constexpr (std::is_integral_v<V>) {
      if (!j.is_number_integer() && j.get<double>() != static_cast<double>(static_cast<int64_t>(j.get<double>())))
        return "expected a whole number, found " + j.dump();
    }
    v = j.get<V>();
    return {};
  }
  static void copy(V& d, const V& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<bool> {
  static std::string read(bool& v, const Json& j, FieldContext&);
  static void copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static std::string read(std::string& v, const Json& j, FieldContext&);
  static void copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec2> {
  static std::string read(Vec2& v, const Json& j, FieldContext&);
  static void copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Color> {
  static std::string read(Color& v, const Json& j, FieldContext&);
  static void copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string read(E& v, const Json& j, FieldContext&) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<int>());
      return {};
    }
    if (j.is_string()) {
      for (const auto& [n, value] : EnumNames<E>::table())
        if (n == j.get<std::string>()) {
          v = static_cast<E>(value);
          return {};
        }
      return "unknown value " + j.dump();
    }
    return jsonTypeError("a name or a number", j);
  }
  static void copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// References: "@Path/To/Object" (resolved to the field's component type), "prefab:name", or null.
std::string readObjectReference(Object*& out, const Json& j, FieldContext& ctx);

template <class T>
struct FieldCodec<Ref<T>> {
  static std::string read(Ref<T>& v, const Json& j, FieldContext& ctx) {
    Object* o = nullptr;
    if (auto err = readObjectReference(o, j, ctx); !err.empty()) return err;
    if (!o) {
      v = nullptr;
      return {};
    }
    if constexpr (std::is_same_v<T, Object>) {
      v = o;
    } else {
      T* c = o->getComponent<T>();
      if (!c) return "object '" + o->path() + "' has no component of the field's type";
      v = c;
    }
    return {};
  }
  static void copy(Ref<T>& d, const Ref<T>& s, const CloneMap& map) {
    T* target = s.get();
    if (target) {
      auto it = map.find(static_cast<const Trackable*>(target));
      if (it != map.end()) {
        d = Ref<T>(static_cast<T*>(it->second));
        return;
      }
    }
    d = s;
  }
};

template <class X>
struct FieldCodec<std::vector<X>> {
  static std::string read(std::vector<X>& v, const Json& j, FieldContext& ctx) {
    if (!j.is_array()) return jsonTypeError("a list", j);
    std::vector<X> out(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (auto err = FieldCodec<X>::read(out[i], j[i], ctx); !err.empty())
        return "item " + std::to_string(i) + ": " + err;
    v = std::move(out);
    return {};
  }
  static void copy(std::vector<X>& d, const std::vector<X>& s, const CloneMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<X>::copy(d[i], s[i], map);
  }
};

}  // namespace engine

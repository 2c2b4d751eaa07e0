#pragma once
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

// Describes one behaviour type: its fields and named operations. A type describes itself in its
// own .cpp, in `static void describe(engine::TypeBuilder<T>& type)`; see ENGINE_FIELDS below.
template <class T>
class TypeBuilder {
 public:
  using Type = T;
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class M>
  TypeBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [member](Behaviour& b, const Json& j, FieldContext& ctx) {
                                       return FieldCodec<M>::read(static_cast<T&>(b).*member, j, ctx);
                                     },
                                     [member](Behaviour& dst, const Behaviour& src, const CloneMap& map) {
                                       FieldCodec<M>::copy(static_cast<T&>(dst).*member,
                                                           static_cast<const T&>(src).*member, map);
                                     }});
    return *this;
  }

  // A numbered run of fields held as one array: `prefix`, then first, first + 1, ..., then
  // `suffix` ("btn_sword_0" .. "btn_sword_6", "buttonlvl1_lock" ..), so scene files keep their names.
  template <class C, class X, size_t N>
  TypeBuilder& fieldList(std::string_view prefix, int first, std::array<X, N> C::*member,
                         std::string_view suffix = {}) {
    static_assert(std::is_base_of_v<C, T>);
    for (size_t i = 0; i < N; ++i)
      info_.fields.push_back(
          FieldInfo{std::string(prefix) + std::to_string(first + static_cast<int>(i)) + std::string(suffix),
                    [member, i](Behaviour& b, const Json& j, FieldContext& ctx) {
                      return FieldCodec<X>::read((static_cast<T&>(b).*member)[i], j, ctx);
                    },
                    [member, i](Behaviour& dst, const Behaviour& src, const CloneMap& map) {
                      FieldCodec<X>::copy((static_cast<T&>(dst).*member)[i],
                                          (static_cast<const T&>(src).*member)[i], map);
                    }});
    return *this;
  }

  template <class C, class R>
  TypeBuilder& op(std::string name, R (C::*fn)()) {
    info_.operations.push_back(
        {std::move(name), OpArgKind::None, [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& op(std::string name, R (C::*fn)(A)) {
    info_.operations.push_back({std::move(name), detail::opArgKind<A>(), [fn](Behaviour& b, const OpArg& a) {
                                  (static_cast<T&>(b).*fn)(detail::opArgAs<A>(a));
                                }});
    return *this;
  }

  // An operation whose arguments are fixed here ("buy_sword_3" is buy(sword, 3)); callers pass none.
  template <class C, class R, class... A, class V, class... Vs>
  TypeBuilder& op(std::string name, R (C::*fn)(A...), V bound, Vs... more) {
    static_assert(sizeof...(A) == 1 + sizeof...(Vs));
    info_.operations.push_back(
        {std::move(name), OpArgKind::None,
         [fn, bound, more...](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(bound, more...); }});
    return *this;
  }

  template <class R, class... A, class V, class... Vs>
  TypeBuilder& op(std::string name, R (*fn)(A...), V bound, Vs... more) {
    static_assert(sizeof...(A) == 1 + sizeof...(Vs));
    info_.operations.push_back({std::move(name), OpArgKind::None,
                                [fn, bound, more...](Behaviour&, const OpArg&) { fn(bound, more...); }});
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
    info_.operations.push_back({std::move(name), detail::opArgKind<A>(),
                                [fn](Behaviour&, const OpArg& a) { fn(detail::opArgAs<A>(a)); }});
    return *this;
  }

  // The fields and operations a base class describes, ahead of the type's own; the base itself
  // need not be registered.
  template <class B>
  TypeBuilder& describeBase() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Behaviour, B>);
    TypeBuilder<B> base(info_);
    B::describe(base);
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
  // A second name scene files may use for the type.
  TypeBuilder& alias(const std::string& name);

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

template <class T>
TypeBuilder<T>& TypeBuilder<T>::alias(const std::string& name) {
  TypeRegistry::alias(name, info_.name);
  return *this;
}

namespace detail {
template <class T, class D>
void describeWith(void (*describe)(TypeBuilder<D>&), TypeBuilder<T>& type) {
  if constexpr (std::is_same_v<D, T>)
    describe(type);
  else
    type.template describeBase<D>();  // a type without a description of its own takes its base's
}
}  // namespace detail

// Registers T under `name` and lets it describe itself (`T::describe`, when it has one).
template <class T>
void registerType(std::string name) {
  TypeBuilder<T> type = TypeRegistry::add<T>(std::move(name));
  if constexpr (requires { &T::describe; }) detail::describeWith(&T::describe, type);
}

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

// A value as text for an error message; a level file's bare words may hold bytes that are not UTF-8.
std::string jsonText(const Json& j);
std::string jsonTypeError(const char* expected, const Json& j);

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static std::string read(V& v, const Json& j, FieldContext&) {
    if (!j.is_number()) return jsonTypeError("a number", j);
    using Limits = std::numeric_limits<V>;
    if constexpr (std::is_integral_v<V>) {
      // Checked before converting: a value beyond the field's range would not survive the cast.
      bool fits;
      if (j.is_number_unsigned())
        fits = j.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
      else if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        fits = i >= 0 ? static_cast<uint64_t>(i) <= static_cast<uint64_t>(Limits::max())
                      : Limits::is_signed && i >= static_cast<int64_t>(Limits::min());
      } else {
        const double d = j.get<double>();
        if (std::trunc(d) != d) return "expected a whole number, found " + jsonText(j);
        fits = d >= static_cast<double>(Limits::min()) && d < std::ldexp(1.0, Limits::digits);
      }
      if (!fits)
        return "expected a whole number from " + std::to_string(Limits::min()) + " to " +
               std::to_string(Limits::max()) + ", found " + jsonText(j);
    } else if (std::fabs(j.get<double>()) > static_cast<double>(Limits::max())) {
      return "expected a number within the field's range, found " + jsonText(j);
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
      return "unknown value " + jsonText(j);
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

// ENGINE_REGISTER_TYPE(Button): registers Button under its own name; one line per type in a
// module's list of types.
#define ENGINE_REGISTER_TYPE(T) ::engine::registerType<T>(#T)

// ENGINE_FIELDS(type, speed, target): fields registered under their member's name, written once.
// ENGINE_OPS(type, Play, Stop): member or static functions registered under their own name.
#define ENGINE_FIELDS(builder, ...) ENGINE_PP_FOR_EACH(ENGINE_PP_FIELD, builder, __VA_ARGS__)
#define ENGINE_OPS(builder, ...) ENGINE_PP_FOR_EACH(ENGINE_PP_OP, builder, __VA_ARGS__)

#define ENGINE_PP_FIELD(builder, member) \
  (builder).field(#member, &std::remove_reference_t<decltype(builder)>::Type::member);
#define ENGINE_PP_OP(builder, fn) (builder).op(#fn, &std::remove_reference_t<decltype(builder)>::Type::fn);

// Applies macro(ctx, x) to each further argument (up to 342 of them).
#define ENGINE_PP_FOR_EACH(macro, ctx, ...) \
  __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, ctx, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, ctx, first, ...) \
  macro(ctx, first) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, ctx, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP
#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) \
  ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) \
  ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) \
  ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__

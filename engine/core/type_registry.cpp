/*
 * Finds behaviour types, their fields and their operations by name, and turns loosely typed input
 * into the values they need. The name table holds pointers to the single TypeInfo of a type,
 * filled by registration and read by the lookups. invokeOperation goes from a behaviour to its
 * TypeInfo and on to the stored call, which converts its argument with the opArgTo functions. The
 * field codecs check a JSON value before they write the field, so a failed read returns an error
 * text and leaves the old value in place.
 */
#include "engine/core/type_registry.hpp"

#include <algorithm>

namespace engine {

// The first match wins. Inherited entries are inserted ahead of the type's own, so a base's field
// is found before a later one of the same name.
const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
  for (const auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

std::unordered_map<std::string, TypeInfo*>& TypeRegistry::table() {
  // Created on first use, so registration works even during static initialisation. The pointers
  // lead to function-local statics, which stay put when the map rehashes.
  static std::unordered_map<std::string, TypeInfo*> t;
  return t;
}

// The type must already be registered under its name; otherwise nothing is added. An alias that
// exists already is pointed at the new type.
void TypeRegistry::alias(const std::string& alias, const std::string& name) {
  auto it = table().find(name);
  if (it != table().end()) table()[alias] = it->second;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = table().find(std::string(name));
  return it == table().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : table())
    if (name == info->name) out.push_back(info);  // aliases are not listed twice
  // Hash map order is unspecified; sorting by name makes the list repeatable.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

bool invokeOperation(Behaviour& b, std::string_view name, const OpArg& arg) {
  const OperationInfo* op = b.type().operation(name);
  if (!op) return false;
  op->call(b, arg);
  return true;
}

namespace detail {
int opArgToInt(const OpArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&a)) {
    try {
      // Reads leading digits, so "12px" gives 12. Text without a number, or one beyond int, throws
      // and ends as 0.
      return std::stoi(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}
float opArgToFloat(const OpArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  return static_cast<float>(opArgToInt(a));
}
std::string opArgToString(const OpArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  // std::to_string writes six decimals: 1.5 becomes "1.500000".
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  return {};
}
bool opArgToBool(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  return opArgToInt(a) != 0;
}
Object* opArgToObject(const OpArg& a) {
  if (auto* o = std::get_if<Object*>(&a)) return *o;
  return nullptr;
}
}  // namespace detail

// Errors quote what they found, never a huge or deeply nested value whole (writing that out
// would take the stack or the log).
std::string jsonText(const Json& j) {
  constexpr size_t kMaxDepth = 16, kMaxChars = 160;
  // An explicit work list replaces recursion, so deep input cannot exhaust the stack while it is
  // being measured. The root counts as depth 1; a value at depth 17 stops the walk before dump,
  // which does recurse, is reached.
  std::vector<std::pair<const Json*, size_t>> todo{{&j, 1}};
  while (!todo.empty()) {
    // Copied rather than bound by reference, because pop_back destroys the element.
    const auto [v, depth] = todo.back();
    todo.pop_back();
    if (depth > kMaxDepth) return std::string("(") + j.type_name() + " nested more than 16 deep)";
    if (v->is_structured())
      for (const Json& c : *v) todo.push_back({&c, depth + 1});
  }
  // The replace handler substitutes bytes that are not UTF-8; the default one would throw while an
  // error is being reported.
  std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kMaxChars)
    text = text.substr(0, kMaxChars) + "... (" + std::to_string(text.size()) + " characters)";
  return text;
}

std::string jsonTypeError(const char* expected, const Json& j) {
  return std::string("expected ") + expected + ", found " + jsonText(j);
}

std::string FieldCodec<bool>::read(bool& v, const Json& j, FieldContext&) {
  if (j.is_boolean()) {
    v = j.get<bool>();
    return {};
  }
  // Whole numbers count as flags, 0 being false; 1.0 is stored as a floating-point number and is
  // refused.
  if (j.is_number_integer()) {
    v = j.get<int>() != 0;
    return {};
  }
  return jsonTypeError("true or false", j);
}

std::string FieldCodec<std::string>::read(std::string& v, const Json& j, FieldContext&) {
  if (!j.is_string()) return jsonTypeError("a string", j);
  v = j.get<std::string>();
  return {};
}

std::string FieldCodec<Vec2>::read(Vec2& v, const Json& j, FieldContext&) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    v = {j[0].get<float>(), j[1].get<float>()};
    return {};
  }
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
    v = {j["x"].get<float>(), j["y"].get<float>()};
    return {};
  }
  return jsonTypeError("[x, y]", j);
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FieldCodec<Color>::read(Color& v, const Json& j, FieldContext&) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
      std::all_of(j.begin(), j.end(), [](const Json& x) { return x.is_number(); })) {
    // Array channels are taken as given, without scaling or clamping; three numbers mean alpha 1.
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return {};
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      // Starts at 1 so that "#rrggbb", which never reaches ch[3], comes out opaque.
      float ch[4] = {1, 1, 1, 1};
      bool ok = true;
      // Length 7 gives three passes and length 9 gives four. "#ff8000" becomes 1, 128/255 (about
      // 0.502), 0, with alpha 1.
      for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) ok = false;
        ch[i] = (hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {ch[0], ch[1], ch[2], ch[3]};
        return {};
      }
    }
  }
  return jsonTypeError("[r, g, b, a] or \"#rrggbb\"", j);
}

// A null out with an empty error means the file said null on purpose, so callers must test the
// error before the pointer.
std::string readObjectReference(Object*& out, const Json& j, FieldContext& ctx) {
  out = nullptr;
  if (j.is_null()) return {};
  if (!j.is_string()) return jsonTypeError("\"@Path/To/Object\" or \"prefab:name\"", j);
  const std::string s = j.get<std::string>();
  if (s.rfind("@", 0) == 0) {
    out = ctx.resolvePath(std::string_view(s).substr(1));
    if (!out) return "no object at '" + s.substr(1) + "'";
    return {};
  }
  if (s.rfind("prefab:", 0) == 0) {
    // 7 is the length of "prefab:", so "prefab:coin" looks up "coin". The view points into s and
    // is valid only while this function runs.
    out = ctx.resolveTemplate(std::string_view(s).substr(7));
    if (!out) return "no template '" + s.substr(7) + "'";
    return {};
  }
  return "expected \"@Path/To/Object\" or \"prefab:name\", found " + jsonText(j);
}

}  // namespace engine

/*
 * Searches walk the root list depth first, a parent before its children, and turn back at an
 * inactive object, so nothing beneath one is found. Assets stay out of reach because their roots
 * are kept in a separate list. Loading by name goes through one cache per kind, placed in front of
 * the loader.
 */
#include "engine/core/engine.hpp"

#include "engine/core/log.hpp"

// Objects found by name, path or tag among the active ones, and templates and resources loaded
// by name once.
namespace engine {
namespace {
template <class Pred>
Object* findFirst(const std::vector<Object*>& roots, Pred&& pred) {
  Object* found = nullptr;
  auto visit = [&](auto&& self, Object* o) -> void {
    if (found || !o->activeInHierarchy()) return;
    if (pred(o)) {
      found = o;
      return;
    }
    for (Object* c : o->children()) self(self, c);
  };
  for (Object* r : roots) visit(visit, r);
  return found;
}
}  // namespace

Object* Engine::findObject(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos)
    return findFirst(roots_, [&](Object* o) { return o->name() == nameOrPath; });
  // For "A/B/C" the root must be named A and "B/C" is looked up from it; another root named A is
  // tried when the first gives no active match.
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (Object* r : roots_)
    if (r->activeInHierarchy() && r->name() == rootName)
      if (Object* o = r->find(nameOrPath.substr(slash + 1)); o && o->activeInHierarchy()) return o;
  return nullptr;
}

Object* Engine::findWithTag(std::string_view tag) const {
  return findFirst(roots_, [&](Object* o) { return o->tag() == tag; });
}

std::vector<Object*> Engine::findObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  auto visit = [&](auto&& self, Object* o) -> void {
    if (!o->activeInHierarchy()) return;
    if (o->tag() == tag) out.push_back(o);
    for (Object* c : o->children()) self(self, c);
  };
  for (Object* r : roots_) visit(visit, r);
  return out;
}

Object* Engine::loadAsset(AssetKind kind, std::string_view name) {
  auto& cache = kind == AssetKind::Template ? templates_ : resources_;
  std::string key(name);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  Object* o = assetLoader_ ? assetLoader_(kind, key) : nullptr;
  if (!o)
    logError(std::string(kind == AssetKind::Template ? "template" : "resource") + " '" + key + "' not found");
  // A failed load is stored too, so a missing name is logged once and later calls answer null from
  // the cache.
  cache[key] = Ref<Object>(o);
  return o;
}

}  // namespace engine

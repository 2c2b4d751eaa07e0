/*
 * Objects are held by owned_, while the parent, child and root lists are plain pointers beside it.
 * Copying builds the whole tree inside a creation batch, then fills the fields, then closes the
 * batch so that onCreate can run. Removal marks a tree destroyed, runs its callbacks, moves
 * ownership to the graveyard and unlinks the top object, so pointers still held up the call stack
 * stay valid until the graveyard is freed.
 */
#include "engine/core/engine.hpp"

#include <algorithm>

// Objects made, copied from templates and removed (logically at once, freed at the end of the
// frame), and kept across scene loads.
namespace engine {

Object* Engine::createObject(std::string name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* o = owned.get();
  o->sceneId_ = scenes_.active_.id;
  o->creationSeq_ = ++seq_;
  ownedIndex_[o] = owned_.size();
  owned_.push_back(std::move(owned));
  // A destroyed parent counts as none and the object becomes a root. Below an asset the new object
  // is an asset too, and inactive.
  if (parent && !parent->destroyed_) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->asset_ = parent->asset_;
    o->activeInHierarchy_ = !o->asset_ && parent->activeInHierarchy_;
  } else {
    roots_.push_back(o);
  }
  return o;
}

Object* Engine::createAssetObject(std::string name) {
  Object* o = createObject(std::move(name));
  // createObject has just appended the object to roots_, so the last entry is this one.
  roots_.pop_back();
  assetRoots_.push_back(o);
  o->asset_ = true;
  o->activeInHierarchy_ = false;
  o->sceneId_ = Object::kKeptScene;
  return o;
}

Object* Engine::cloneTree(const Object& src, Object* parent, bool isRoot, CloneMap& map,
                          std::vector<std::pair<Behaviour*, const Behaviour*>>& pairs) {
  Object* o = createObject(isRoot ? src.name_ + "(Clone)" : src.name_, parent);
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->localPosition_ = src.localPosition_;
  o->localRotation_ = src.localRotation_;
  o->localScale_ = src.localScale_;
  o->activeSelf_ = src.activeSelf_;
  // Worked out from activeSelf_ rather than copied, since a template is itself inactive in the
  // hierarchy but its copy may be active.
  o->activeInHierarchy_ = o->activeSelf_ && !o->asset_ && (!parent || parent->activeInHierarchy_);
  map[&src] = o;
  for (const auto& b : src.behaviours_) {
    if (b->destroyed_) continue;
    Behaviour* copy = o->addComponent(*b->type_);
    if (!copy) continue;
    map[b.get()] = copy;
    pairs.emplace_back(copy, b.get());
  }
  for (const Object* c : src.children_)
    if (!c->destroyed_) cloneTree(*c, o, false, map, pairs);
  return o;
}

Object* Engine::instantiate(const Object& original, std::optional<Vec2> position, float rotation,
                            Object* parent) {
  if (tearingDown_ || original.destroyed_) return nullptr;
  beginCreationBatch();
  CloneMap map;
  std::vector<std::pair<Behaviour*, const Behaviour*>> pairs;
  Object* copy = cloneTree(original, parent, true, map, pairs);
  // Fields are copied only once map holds the whole tree, so a reference to an object cloned later
  // still finds its copy.
  for (auto& [dst, src] : pairs) {
    for (const FieldInfo& f : src->type_->fields) f.copy(*dst, *src, map);
    dst->enabled_ = src->enabled_;
  }
  if (position) {
    copy->setPosition(*position);
    copy->setRotation(rotation);
  }
  // Comes after the position is set, so onCreate sees the copy in place. Inside an outer batch the
  // callbacks wait for that one to close.
  endCreationBatch();
  return copy;
}

void Engine::destroy(Object* o, float delaySeconds) {
  if (!o || o->destroyed_) return;
  if (delaySeconds > 0)
    delayedRemovals_.push_back({Ref<Object>(o), time_.time + delaySeconds});
  else
    endOfFrameRemovals_.emplace_back(o);
}

void Engine::destroy(Behaviour* b) {
  if (b && !b->destroyed_) endOfFrameBehaviourRemovals_.emplace_back(b);
}

void Engine::destroyNow(Object* o) {
  if (!o || o->destroyed_) return;
  destroyTree(o);
  detachFromParent(o);
}

// Each pass covers the whole tree before the next begins: every onDisable runs before the first
// onDestroy, and nothing changes owner until the callbacks are over.
void Engine::destroyTree(Object* top) {
  std::vector<Object*> tree;
  auto collect = [&](auto&& self, Object* o) -> void {
    o->destroyed_ = true;  // guards against removal from inside the callbacks below
    tree.push_back(o);
    for (Object* c : o->children_) self(self, c);
  };
  collect(collect, top);
  for (Object* o : tree)
    for (size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i].get();
      if (b->live_) {
        b->live_ = false;
        b->onDisable();
      }
      routines_.stopAll(b);
    }
  for (Object* o : tree)
    for (size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i].get();
      if (b->created_ && !b->destroyed_) b->onDestroy();
    }
  for (Object* o : tree) {
    for (auto& b : o->behaviours_) {
      b->destroyed_ = true;
      b->markDestroyed();
    }
    o->activeInHierarchy_ = false;
    o->markDestroyed();
    auto it = ownedIndex_.find(o);
    if (it != ownedIndex_.end()) {
      size_t idx = it->second;
      graveyard_.push_back(std::move(owned_[idx]));
      // The last object fills the gap, so removal costs the same at any index: taking B from A, B,
      // C, D leaves A, D, C, with D's index now 1. The order of owned_ therefore means nothing.
      if (idx != owned_.size() - 1) {
        owned_[idx] = std::move(owned_.back());
        ownedIndex_[owned_[idx].get()] = idx;
      }
      owned_.pop_back();
      ownedIndex_.erase(it);
    }
  }
  phasesDirty_ = true;
}

void Engine::destroyBehaviourNow(Behaviour* b) {
  if (!b || b->destroyed_) return;
  if (b->live_) {
    b->live_ = false;
    b->onDisable();
  }
  routines_.stopAll(b);
  if (b->created_) b->onDestroy();
  b->destroyed_ = true;
  b->markDestroyed();
  auto& list = b->object_->behaviours_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == b) {
      // Kept alive here because the behaviour may be the one whose own method asked for the
      // removal.
      behaviourGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  phasesDirty_ = true;
}

void Engine::detachFromParent(Object* o) {
  if (o->parent_) {
    auto& siblings = o->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    o->parent_ = nullptr;
    return;
  }
  auto& list = o->asset_ ? assetRoots_ : roots_;
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) {
    list.erase(it);
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  }
}

void Engine::keepAcrossScenes(Object* o) {
  if (!o || o->destroyed_) return;
  if (o->parent_) o->setParent(nullptr, true);
  // Only this object's scene id changes; its children keep theirs.
  o->sceneId_ = Object::kKeptScene;
}

}  // namespace engine

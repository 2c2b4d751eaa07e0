#include "engine/core/engine.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {
bool Engine::phaseBefore(const Behaviour* a, const Behaviour* b) {
  int oa = a->type_->executionOrder, ob = b->type_->executionOrder;
  return oa != ob ? oa < ob : a->seq_ < b->seq_;
}

Engine::Engine() = default;

Engine::~Engine() {
  shutDown();
  resignCurrent();
}

void Engine::shutDown() {
  tearingDown_ = true;
  for (Object* r : std::vector<Object*>(roots_)) destroyNow(r);
  for (Object* r : std::vector<Object*>(assetRoots_)) destroyNow(r);
  routines_.collect();
  startQueue_.clear();
  fixedList_.clear();
  updateList_.clear();
  lateList_.clear();
  graveyard_.clear();
  behaviourGraveyard_.clear();
  owned_.clear();
}

Engine& Engine::current() { return *currentInstance(); }
Engine* Engine::currentOrNull() { return currentInstance(); }

void Engine::removeSubsystem(Subsystem* s) {
  subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), s), subsystems_.end());
}

// ---- frame loop ----

void Engine::runFrame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = std::min(realDelta, time_.maxDeltaTime);
  time_.realTime += realDelta;
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;

  applySceneLoad();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->beginFrame();
  runStarts();
  fixedSteps();
  runPhase(updateList_, &Behaviour::update);
  routines_.resumeDue();
  routines_.collect();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->afterRoutines();
  runPhase(lateList_, &Behaviour::lateUpdate);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render();
  processRemovals();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->endFrame();
}

void Engine::applySceneLoad() {
  auto pending = scenes_.takePending();
  if (!pending) return;
  for (Object* r : std::vector<Object*>(roots_))
    if (r->sceneId_ != Object::kKeptScene) destroyNow(r);
  scenes_.activate(*pending);
  if (scenes_.loader_) {
    beginCreationBatch();
    scenes_.loader_(scenes_.active_);
    endCreationBatch();
  }
}

void Engine::runStarts() {
  if (startQueue_.empty()) return;
  startBatch_.clear();
  std::swap(startBatch_, startQueue_);
  for (Behaviour* b : startBatch_) {
    b->queuedForStart_ = false;
    if (b->destroyed_ || b->started_ || !b->live_) continue;  // re-queued when enabled again
    b->started_ = true;
    b->onStart();
    insertIntoPhases(b);
  }
  startBatch_.clear();
}

void Engine::insertIntoPhases(Behaviour* b) {
  const TypeInfo& t = *b->type_;
  auto add = [&](std::vector<Behaviour*>& list) {
    if (!list.empty()) {
      Behaviour* last = list.back();
      if (phaseBefore(b, last)) phasesUnsorted_ = true;
    }
    list.push_back(b);
  };
  if (t.hasPhase(PhaseMask::FixedUpdate)) add(fixedList_);
  if (t.hasPhase(PhaseMask::Update)) add(updateList_);
  if (t.hasPhase(PhaseMask::LateUpdate)) add(lateList_);
}

void Engine::runPhase(std::vector<Behaviour*>& list, void (Behaviour::*fn)()) {
  if (phasesUnsorted_) {
    auto less = [](const Behaviour* a, const Behaviour* b) { return phaseBefore(a, b); };
    std::stable_sort(fixedList_.begin(), fixedList_.end(), less);
    std::stable_sort(updateList_.begin(), updateList_.end(), less);
    std::stable_sort(lateList_.begin(), lateList_.end(), less);
    phasesUnsorted_ = false;
  }
  // Behaviours join the lists only in runStarts, so the list does not grow during a phase.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (b->live_ && !b->destroyed_) (b->*fn)();
  }
}

void Engine::fixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  fixedAccumulator_ += time_.deltaTime;
  const int maxSteps = static_cast<int>(time_.maxDeltaTime / step) + 1;
  const float frameDelta = time_.deltaTime;
  for (int n = 0; fixedAccumulator_ + 1e-7 >= step && n < maxSteps; ++n) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    runPhase(fixedList_, &Behaviour::fixedUpdate);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->fixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // Steps dropped after a stall are not owed any more.
  if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;
}

void Engine::processRemovals() {
  if (!delayedRemovals_.empty()) {
    for (auto& d : delayedRemovals_)
      if (d.object && time_.time + 1e-9 >= d.dueAt) endOfFrameRemovals_.push_back(d.object);
    std::erase_if(delayedRemovals_, [&](const DelayedRemoval& d) { return !d.object || time_.time + 1e-9 >= d.dueAt; });
  }
  // Removals may remove more (onDestroy asking for removals): run until none are left.
  while (!endOfFrameRemovals_.empty() || !endOfFrameBehaviourRemovals_.empty()) {
    removalScratch_.clear();
    std::swap(removalScratch_, endOfFrameRemovals_);
    for (auto& r : removalScratch_) destroyNow(r.get());
    removalScratch_.clear();
    auto behaviours = std::move(endOfFrameBehaviourRemovals_);
    endOfFrameBehaviourRemovals_.clear();
    for (auto& b : behaviours)
      if (b) destroyBehaviourNow(b.get());
  }
  routines_.collect();
  freeGraveyard();
}

void Engine::freeGraveyard() {
  if (!phasesDirty_) return;
  auto dead = [](const Behaviour* b) { return b->destroyed_; };
  std::erase_if(fixedList_, dead);
  std::erase_if(updateList_, dead);
  std::erase_if(lateList_, dead);
  std::erase_if(startQueue_, dead);
  phasesDirty_ = false;
  graveyard_.clear();
  behaviourGraveyard_.clear();
}

// ---- objects ----

Object* Engine::createObject(std::string name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* o = owned.get();
  o->sceneId_ = scenes_.active_.id;
  o->creationSeq_ = ++seq_;
  ownedIndex_[o] = owned_.size();
  owned_.push_back(std::move(owned));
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

Object* Engine::instantiate(const Object& original, std::optional<Vec2> position, float rotation, Object* parent) {
  if (tearingDown_ || original.destroyed_) return nullptr;
  beginCreationBatch();
  CloneMap map;
  std::vector<std::pair<Behaviour*, const Behaviour*>> pairs;
  Object* copy = cloneTree(original, parent, true, map, pairs);
  for (auto& [dst, src] : pairs) {
    for (const FieldInfo& f : src->type_->fields) f.copy(*dst, *src, map);
    dst->enabled_ = src->enabled_;
  }
  if (position) {
    copy->setPosition(*position);
    copy->setRotation(rotation);
  }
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
  o->sceneId_ = Object::kKeptScene;
}

// ---- behaviour state ----

void Engine::attach(Behaviour* b) {
  b->seq_ = ++seq_;
  ++behaviourCount_;
  if (batchDepth_ > 0) {
    b->pendingCreate_ = true;
    batchPending_.push_back(b);
  } else if (b->object_->activeInHierarchy_) {
    create(b);
  }
}

void Engine::create(Behaviour* b) {
  b->created_ = true;
  b->onCreate();
  refreshLive(b);
}

void Engine::endCreationBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<Behaviour*> pending;
  pending.swap(batchPending_);
  for (Behaviour* b : pending) {
    b->pendingCreate_ = false;
    if (!b->destroyed_ && !b->created_ && b->object_->activeInHierarchy_) create(b);
  }
}

void Engine::refreshLive(Behaviour* b) {
  bool now = !b->destroyed_ && b->created_ && b->enabled_ && b->object_->activeInHierarchy_;
  if (now == b->live_) return;
  b->live_ = now;
  if (now) {
    b->onEnable();
    if (!b->started_ && !b->queuedForStart_ && b->live_) {
      b->queuedForStart_ = true;
      startQueue_.push_back(b);
    }
  } else {
    b->onDisable();
  }
}

void Engine::objectActivityChanged(Object* o) {
  const bool active = o->activeInHierarchy_;
  for (size_t i = 0; i < o->behaviours_.size(); ++i) {
    Behaviour* b = o->behaviours_[i].get();
    if (b->destroyed_) continue;
    if (active && !b->created_) {
      if (batchDepth_ > 0) {
        if (!b->pendingCreate_) {
          b->pendingCreate_ = true;
          batchPending_.push_back(b);
        }
      } else {
        create(b);
      }
      continue;
    }
    refreshLive(b);
    if (!active) routines_.stopAll(b);
  }
}

// ---- lookups ----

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
  if (!o) logError(std::string(kind == AssetKind::Template ? "template" : "resource") + " '" + key + "' not found");
  cache[key] = Ref<Object>(o);
  return o;
}

}  // namespace engine

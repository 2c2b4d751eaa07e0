/*
 * Keeps the scene tree consistent: transforms, activity, parenting, lookup by name and components.
 * World transforms are computed on request by walking up the parents, so a change to a parent
 * shows in its children at once. Activity is cached instead, so a change to a flag or parent has
 * to be followed by refreshActiveInHierarchy, which passes it down the tree and tells the engine
 * of each switch.
 */
#include "engine/core/object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
Object::~Object() = default;

void Object::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void Object::refreshActiveInHierarchy() {
  bool now = activeSelf_ && !asset_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this object only through this flag, so an unchanged result ends the walk
  // here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parents before children on activation; children before parents on deactivation.
  if (now) engine_->objectActivityChanged(this);
  // Indexed, with the size read again each turn, so the loop survives a child list that grows
  // during the calls.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy();
  if (!now) engine_->objectActivityChanged(this);
}

void Object::setLocalPosition(Vec2 p) { localPosition_ = p; }
void Object::setLocalRotation(float degrees) { localRotation_ = degrees; }
void Object::setLocalScale(Vec2 s) { localScale_ = s; }

Affine2 Object::localToWorld() const {
  Affine2 m = Affine2::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * m : m;
}

Vec2 Object::position() const {
  if (!parent_) return localPosition_;
  return parent_->localToWorld().apply(localPosition_);
}

void Object::setPosition(Vec2 world) {
  // Under a parent scaled to zero, inverse() gives the identity and the world position is stored
  // as the local one.
  localPosition_ = parent_ ? parent_->localToWorld().inverse().apply(world) : world;
}

// One negative axis mirrors, while two amount to a half turn: (-1, 1) flips the sign and (-1, -1)
// does not.
static float mirroredSign(const Object* o) {
  float s = 1;
  for (; o; o = o->parent()) {
    Vec2 sc = o->localScale();
    if (sc.x * sc.y < 0) s = -s;
  }
  return s;
}

float Object::rotation() const {
  // A mirrored parent turns its children the other way round.
  if (!parent_) return localRotation_;
  // With a parent at 30 degrees and scale (-1, 1), a local rotation of 20 gives 30 - 20 = 10.
  // setRotation reverses this: (10 - 30) * -1 = 20.
  return parent_->rotation() + mirroredSign(parent_) * localRotation_;
}

void Object::setRotation(float worldDegrees) {
  if (!parent_) {
    localRotation_ = worldDegrees;
    return;
  }
  localRotation_ = (worldDegrees - parent_->rotation()) * mirroredSign(parent_);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated object
// with unequal scales.
Vec2 Object::lossyScale() const {
  Vec2 s = localScale_;
  for (const Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

void Object::setParent(Object* newParent, bool keepWorld) {
  if (newParent == parent_ || newParent == this || destroyed_) return;
  // A parent from this object's own subtree would close a loop, and the walks up the tree would
  // never end.
  if (newParent && (newParent->isChildOf(this) || newParent->destroyed_)) return;
  // The world values must be read while the old parent is still linked.
  Vec2 wp = position();
  float wr = rotation();
  Vec2 ws = lossyScale();
  engine_->detachFromParent(this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    // The refresh below then makes this object inactive, since assets never count as active.
    // Moving it elsewhere does not clear the flag here.
    if (newParent->asset_) asset_ = true;
  } else {
    engine_->roots_.push_back(this);
  }
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
    Vec2 ps = newParent ? newParent->lossyScale() : Vec2{1, 1};
    // A world scale of 6 under a parent scale of 2 is stored as 3; a zero parent scale cannot be
    // divided out, so the world value is stored.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
  }
  refreshActiveInHierarchy();
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Follows the first live match at each level without backtracking: with two children named "A",
// "A/B" looks only in the first. An empty path returns this object.
Object* Object::find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Behaviour* Object::addComponent(const TypeInfo& type) {
  if (!type.create || destroyed_) return nullptr;
  std::unique_ptr<Behaviour> b = type.create();
  // Object and type are set before attach, so the engine receives a behaviour that already knows
  // both.
  b->object_ = this;
  b->type_ = &type;
  Behaviour* raw = b.get();
  behaviours_.push_back(std::move(b));
  engine_->attach(raw);
  return raw;
}

bool Object::sendMessage(std::string_view operation) {
  bool any = false;
  // An operation may add components. The index stays valid when the vector grows, and the new ones
  // get the message too.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (!b->isDestroyed() && invokeOperation(*b, operation)) any = true;
  }
  return any;
}

}  // namespace engine

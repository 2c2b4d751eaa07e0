/*
 * Finds components by C++ type and sends messages that carry an argument. The searches build on
 * getComponent and getComponents, which look at one object; the downward ones run them through
 * forEachInChildren, the upward one follows the parent links. Destroyed behaviours are passed over
 * throughout, and results come in component order, parents before children.
 */
#pragma once
// Template members of Object; included at the end of object.hpp.
#include "engine/core/type_info.hpp"

namespace engine {

template <class T>
T* Behaviour::getComponent() const {
  return object_->getComponent<T>();
}

template <class T>
T* Object::addComponent() {
  // A null result, as for a destroyed object, passes through the cast unchanged.
  return static_cast<T*>(addComponent(typeInfoOf<T>()));
}

template <class T>
T* Object::getComponent() const {
  // The dynamic cast also matches derived types, so T may be a base class; the first match in list
  // order wins.
  for (const auto& b : behaviours_)
    if (!b->isDestroyed())
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (const auto& b : behaviours_)
    if (!b->isDestroyed())
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
  return out;
}

// Visits depth-first. When fn returns false the node's children are skipped, but its siblings are
// still visited. An inactive node cuts off its whole subtree unless includeInactive is set.
template <class Fn>
void Object::forEachInChildren(bool includeInactive, Fn&& fn) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!fn(*this)) return;
  for (Object* c : children_) c->forEachInChildren(includeInactive, fn);
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  forEachInChildren(includeInactive, [&](const Object& o) {
    // Siblings are still visited after a match, so this test keeps a later one from replacing the
    // first.
    if (!found) found = o.getComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  forEachInChildren(includeInactive, [&](const Object& o) {
    auto part = o.getComponents<T>();
    out.insert(out.end(), part.begin(), part.end());
    return true;
  });
  return out;
}

template <class T>
T* Object::getComponentInParent() const {
  // Activity is not checked on the way up, so a component on an inactive parent is found too.
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class Arg>
bool Object::sendMessage(std::string_view operation, const Arg& arg) {
  bool any = false;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (!b->isDestroyed() && invokeOperation(*b, operation, OpArg(arg))) any = true;
  }
  return any;
}

}  // namespace engine

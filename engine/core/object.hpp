#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

// A node of the scene tree: name, tag, layer, active flag, transform, parent and children, and a
// list of behaviours (every component is a Behaviour). Objects are created and destroyed through
// the Engine, which owns them.
class Object : public Trackable {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  // Active flag of the object itself, and whether it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Transform. Rotation is in degrees about the view axis, counter-clockwise; a negative scale
  // mirrors the object and its children.
  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);
  Vec2 position() const;  // world
  void setPosition(Vec2 world);
  float rotation() const;  // world
  void setRotation(float worldDegrees);
  Vec2 lossyScale() const;  // product of the scales up the tree
  Affine2 localToWorld() const;
  Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
  void translate(Vec2 delta) { setPosition(position() + delta); }
  void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  size_t childCount() const { return children_.size(); }
  // Re-parent (null: a root). keepWorld keeps the world position, rotation and scale.
  void setParent(Object* newParent, bool keepWorld = true);
  Object* root();
  // Child by name, or a path "A/B/C" below this object (inactive ones included).
  Object* find(std::string_view path) const;
  bool isChildOf(const Object* ancestor) const;
  // Slash-separated names from the root, for log lines.
  std::string path() const;

  // Components.
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  template <class T>
  T* addComponent();
  Behaviour* addComponent(const TypeInfo& type);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // This object first, then its children depth-first; inactive children only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // This object first, then up through the parents.
  template <class T>
  T* getComponentInParent() const;
  // Calls the named operation on every behaviour of this object whose type has it.
  // Returns whether any behaviour had it.
  bool sendMessage(std::string_view operation);
  template <class Arg>
  bool sendMessage(std::string_view operation, const Arg& arg);

  Engine& engine() const { return *engine_; }
  // Scene this object belongs to (a load counter), or kKeptScene for objects kept across loads.
  int sceneId() const { return sceneId_; }
  bool isDestroyed() const { return destroyed_; }
  bool isAsset() const { return asset_; }
  static constexpr int kKeptScene = -1;

 private:
  friend class Engine;
  friend class Behaviour;
  Object(Engine& engine, std::string name);
  void refreshActiveInHierarchy();
  template <class Fn>
  void forEachInChildren(bool includeInactive, Fn&& fn) const;

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool asset_ = false;
  int sceneId_ = 0;
  Vec2 localPosition_{0, 0};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  uint64_t creationSeq_ = 0;
};

}  // namespace engine

#include "engine/core/object_inl.hpp"

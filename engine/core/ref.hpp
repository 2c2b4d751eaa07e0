#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point at. The alive token is shared with every Ref to this target
// and cleared when the target is destroyed, so Refs read null from then on.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<Trackable*>(this)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *token_ = nullptr; }

  const std::shared_ptr<Trackable*>& aliveToken() const { return token_; }
  bool isAlive() const { return *token_ != nullptr; }

 protected:
  // Called when the target is logically destroyed; memory may be freed later.
  void markDestroyed() { *token_ = nullptr; }

 private:
  std::shared_ptr<Trackable*> token_;
};

// A weak handle: reads null once its target is destroyed. Never keep a raw pointer past a call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? static_cast<const Trackable*>(target)->aliveToken() : nullptr) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : token_(other.token()) {}

  T* get() const {
    if (!token_) return nullptr;
    Trackable* t = *token_;
    return t ? static_cast<T*>(t) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // Downcast: null when the target is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
  void reset() { token_.reset(); }
  const std::shared_ptr<Trackable*>& token() const { return token_; }

 private:
  std::shared_ptr<Trackable*> token_;
};

}  // namespace engine

#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The "current" instance of T for code that has no handle to pass it: the newest T still alive.
// T derives from CurrentInstance<T>; creating one makes it current, and removing one (in any order)
// gives the role back to the newest that remains, never to one already gone.
template <class T>
class CurrentInstance {
 public:
  static T* currentInstance() { return live().empty() ? nullptr : static_cast<T*>(live().back()); }

  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 protected:
  CurrentInstance() { live().push_back(this); }
  ~CurrentInstance() { resignCurrent(); }
  // Gives up the role before the rest of the instance goes (a destructor's teardown may still
  // want to be current up to this point, and its members may not).
  void resignCurrent() {
    auto& l = live();
    if (auto it = std::find(l.begin(), l.end(), this); it != l.end()) l.erase(it);
  }

 private:
  // Base pointers: the cast to T waits until someone asks, when the T is whole.
  static std::vector<CurrentInstance*>& live() {
    static std::vector<CurrentInstance*> instances;
    return instances;
  }
};

}  // namespace engine

#pragma once
// The world's live records of one kind, and the retired ones kept for reuse (switching colliders
// on and off then costs no allocation); internal to engine/physics.
#include <memory>
#include <vector>

namespace engine {

// Record has a `size_t index`: its place in the live list, kept up to date here.
template <class Record>
class RecordPool {
 public:
  // A retired record when there is one (its fields as it was left), else a new one; at the end
  // of the live list.
  Record& acquire() {
    Record* r;
    if (free_.empty()) {
      owned_.push_back(std::make_unique<Record>());
      r = owned_.back().get();
    } else {
      r = free_.back();
      free_.pop_back();
    }
    r->index = live_.size();
    live_.push_back(r);
    return *r;
  }

  // Off the live list (the last record takes its place) and kept for reuse.
  void release(Record& r) {
    live_[r.index] = live_.back();
    live_[r.index]->index = r.index;
    live_.pop_back();
    free_.push_back(&r);
  }

  const std::vector<Record*>& live() const { return live_; }
  size_t size() const { return live_.size(); }
  Record* operator[](size_t i) const { return live_[i]; }
  auto begin() const { return live_.begin(); }
  auto end() const { return live_.end(); }

 private:
  std::vector<Record*> live_;
  std::vector<std::unique_ptr<Record>> owned_;
  std::vector<Record*> free_;
};

}  // namespace engine

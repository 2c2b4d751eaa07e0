#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Answers of outside services, delivered on the game thread in a later frame. runDue() is called
// once a frame; an answer posted while answers run waits for a later frame too.
class AnswerQueue {
 public:
  void post(std::function<void()> answer, int frames = 1);
  void runDue();
  size_t pending() const { return items_.size(); }

 private:
  struct Item {
    uint64_t dueFrame;
    std::function<void()> answer;
  };
  uint64_t frame_ = 0;
  std::vector<Item> items_;
};

}  // namespace engine

/*
 * Holds callbacks against a frame counter and runs those whose frame has come, in the order they
 * were posted.
 */
#include "engine/services/answer_queue.hpp"

#include <algorithm>

namespace engine {

void AnswerQueue::post(std::function<void()> answer, int frames) {
  items_.push_back({frame_ + static_cast<uint64_t>(std::max(1, frames)), std::move(answer)});
}

void AnswerQueue::runDue() {
  ++frame_;
  std::vector<Item> due;
  auto split =
      std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) { return i.dueFrame > frame_; });
  // Due answers leave items_ before any runs, since an answer may post more.
  std::move(split, items_.end(), std::back_inserter(due));
  items_.erase(split, items_.end());
  for (Item& i : due) i.answer();
}

}  // namespace engine

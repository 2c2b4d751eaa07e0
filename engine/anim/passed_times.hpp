#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// Calls fn(item, time) for every item a playhead moving from `from` to `to` passes, `time` being
// the moment on the playhead's clock. Items lie in [0, period] (later ones never fire) and come
// in time order. A looping timeline repeats every period, so one long step can pass an item
// several times; a single pass also takes the items at its very end.
template <class Item, class TimeOf, class Fn>
void forEachPassed(const std::vector<Item>& items, TimeOf timeOf, double from, double to, double period,
                   bool loop, Fn&& fn) {
  if (items.empty() || !(to > from) || !(period > 0)) return;
  if (!loop) {
    if (from >= period) return;
    for (const Item& item : items) {
      double t = timeOf(item);
      if (t > period) continue;
      if (t >= from && (t < to || to >= period)) fn(item, t);
    }
    return;
  }
  // An item at the very end of a pass sits where the next pass starts, so start one pass back.
  long long first = std::max(0LL, static_cast<long long>(std::floor(from / period)) - 1);
  long long last = static_cast<long long>(std::floor(to / period));
  for (long long pass = first; pass <= last; ++pass)
    for (const Item& item : items) {
      if (timeOf(item) > period) continue;
      double t = static_cast<double>(pass) * period + timeOf(item);
      if (t >= from && t < to) fn(item, t);
    }
}

}  // namespace engine

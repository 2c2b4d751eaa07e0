#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers of world drawing, back to front (content/config/sorting_layers.json:
// {"layers": ["Background", ..., "Default", ...]}). An unknown name draws on "Default".
class SortingLayers {
 public:
  SortingLayers();
  // False (with a log line) when the file is missing or malformed; the table stays as it was.
  bool load(const std::string& path);
  void set(std::vector<std::string> names);
  int index(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
};

}  // namespace engine

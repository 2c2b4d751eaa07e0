#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// The one-line JSON summary of a run (--report). The engine fills what it knows; game modules add
// fillers for their fields. Fields nobody fills stay null.
class RunReport {
 public:
  using Filler = std::function<void(nlohmann::ordered_json&)>;
  static void addFiller(Filler f) { fillers().push_back(std::move(f)); }
  static nlohmann::ordered_json build(const std::vector<std::string>& fieldOrder) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& k : fieldOrder) j[k] = nullptr;
    for (auto& f : fillers()) f(j);
    return j;
  }

 private:
  static std::vector<Filler>& fillers() {
    static std::vector<Filler> f;
    return f;
  }
};

}  // namespace engine

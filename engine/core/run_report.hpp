#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The one-line JSON summary of a run (--report), a part of the engine. The app fills what it
// knows; game modules add fillers for their fields, each reading the engine it is given. Fields
// nobody fills stay null.
class RunReport {
 public:
  using Filler = std::function<void(Engine&, nlohmann::ordered_json&)>;
  void addFiller(Filler f) { fillers_.push_back(std::move(f)); }
  nlohmann::ordered_json build(Engine& engine, const std::vector<std::string>& fieldOrder) const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& k : fieldOrder) j[k] = nullptr;
    for (const auto& f : fillers_) f(engine, j);
    return j;
  }

 private:
  std::vector<Filler> fillers_;
};

}  // namespace engine

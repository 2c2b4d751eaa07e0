#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace Velbrin {

// The cloud save record: 40 fields, each followed by "|", built from the settings store and
// applied back to it and to the score and stats holders.
class CloudRecord {
 public:
  static constexpr int kFields = 40;

  // Builds the record from the store; none when "LASTCHESTOPEN" is not an unsigned 64-bit number.
  static std::optional<std::string> build(const engine::SettingsStore& store);
  // Applies a record field by field; a missing or malformed field stops there (the fields before
  // it stay applied). True when all 40 were applied.
  static bool apply(engine::SettingsStore& store, std::string_view record);

  // The text forms of the record.
  static std::string formatFloat(float v);
  static std::optional<int> parseInt(std::string_view s);
  static std::optional<unsigned long long> parseU64(std::string_view s);
  static std::optional<float> parseFloat(std::string_view s);
};

}  // namespace Velbrin

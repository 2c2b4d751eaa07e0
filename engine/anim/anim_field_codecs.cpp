/*
 * Turns the JSON value of a scene field into an animation asset, a float range or a particle
 * burst. Each read checks the whole shape first and assigns last, so a refused value leaves the
 * field as it was. An empty string means success and other text is the error. Asset names go
 * through AnimationLibrary, so fields that name the same file share one object.
 */
#include "engine/anim/anim_field_codecs.hpp"

#include "engine/anim/animation_library.hpp"

namespace engine {
namespace {
// The library has already logged the file and its fault; the field's error says which name.
template <class T, class Load>
std::string readNamed(std::shared_ptr<const T>& v, const Json& j, Load load) {
  if (j.is_null()) {
    v = nullptr;
    return {};
  }
  if (!j.is_string()) return jsonTypeError("the name of an animation file", j);
  auto loaded = load(j.get<std::string>());
  if (!loaded) return "animation file '" + j.get<std::string>() + "' did not load";
  v = std::move(loaded);
  return {};
}
}  // namespace

std::string FieldCodec<std::shared_ptr<const AnimatorController>>::read(
    std::shared_ptr<const AnimatorController>& v, const Json& j, FieldContext&) {
  return readNamed(v, j, AnimationLibrary::controller);
}

std::string FieldCodec<std::shared_ptr<const Motion>>::read(std::shared_ptr<const Motion>& v, const Json& j,
                                                            FieldContext&) {
  return readNamed(v, j, AnimationLibrary::motion);
}

std::string FieldCodec<FloatRange>::read(FloatRange& v, const Json& j, FieldContext&) {
  if (j.is_number()) {
    // A single number fixes both ends: 2 becomes the range 2 to 2.
    v.min = v.max = j.get<float>();
    return {};
  }
  // Equal ends pass, while [3, 1] is refused rather than swapped.
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number() &&
      j[0].get<float>() <= j[1].get<float>()) {
    v = {j[0].get<float>(), j[1].get<float>()};
    return {};
  }
  return jsonTypeError("a number or [min, max] with min <= max", j);
}

std::string FieldCodec<ParticleBurst>::read(ParticleBurst& v, const Json& j, FieldContext&) {
  // Exactly two entries with both names present leaves no room for a misspelt or extra key. The
  // count must be written as an integer, so 10.0 is refused.
  if (j.is_object() && j.size() == 2 && j.contains("time") && j.contains("count") && j["time"].is_number() &&
      j["time"].get<float>() >= 0 && j["count"].is_number_integer() && j["count"].get<int>() >= 0) {
    v = {j["time"].get<float>(), j["count"].get<int>()};
    return {};
  }
  return jsonTypeError("{\"time\": seconds, \"count\": particles}", j);
}

}  // namespace engine

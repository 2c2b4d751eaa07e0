/*
 * Reads a layer mask from JSON, either as an integer or as a list of names whose bits are
 * combined; on an error the mask keeps its old value.
 */
#include "engine/physics/layer_mask.hpp"

#include "engine/core/layers.hpp"

namespace engine {

std::string FieldCodec<LayerMask>::read(LayerMask& v, const Json& j, FieldContext&) {
  if (j.is_number_integer()) {
    // Narrowing from int64_t turns -1 into 0xffffffff, every bit set.
    v.bits = static_cast<uint32_t>(j.get<int64_t>());
    return {};
  }
  if (!j.is_array()) return jsonTypeError("a list of layer names or a number", j);
  uint32_t bits = 0;
  for (const Json& name : j) {
    if (!name.is_string()) return jsonTypeError("a layer name", name);
    int index = Layers::index(name.get<std::string>());
    if (index < 0) return "unknown layer " + jsonText(name);
    bits |= Layers::bit(index);
  }
  v.bits = bits;
  return {};
}

}  // namespace engine

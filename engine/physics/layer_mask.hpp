#pragma once
#include <cstdint>

#include "engine/core/type_registry.hpp"

namespace engine {

// A set of layers for ray casts and overlaps (bit i = layer i). Scene files give a list of layer
// names (["Ground", "Pad"]) or the number itself (-1: every layer).
struct LayerMask {
  uint32_t bits = 0;
  constexpr operator uint32_t() const { return bits; }
};

template <>
struct FieldCodec<LayerMask> {
  static std::string read(LayerMask& v, const Json& j, FieldContext&);
  static void copy(LayerMask& d, const LayerMask& s, const CloneMap&) { d = s; }
};

}  // namespace engine

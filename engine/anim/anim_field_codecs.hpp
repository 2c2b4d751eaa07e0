/*
 * Teaches the scene field system four more field types by specialising FieldCodec for each. read
 * fills a field from JSON and returns an error text, empty on success; copy carries the value from
 * one object's field to another's when it is cloned. The copies ignore the CloneMap, since these
 * values are assigned as they are.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/motion.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// Scene fields that name an animation file: "hero" reads content/anim/hero.json; null clears it.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
  static std::string read(std::shared_ptr<const AnimatorController>& v, const Json& j, FieldContext&);
  static void copy(std::shared_ptr<const AnimatorController>& d,
                   const std::shared_ptr<const AnimatorController>& s, const CloneMap&) {
    // Copies the pointer, not the controller: both fields then share one const object, which lives
    // until its last holder lets go.
    d = s;
  }
};

template <>
struct FieldCodec<std::shared_ptr<const Motion>> {
  static std::string read(std::shared_ptr<const Motion>& v, const Json& j, FieldContext&);
  static void copy(std::shared_ptr<const Motion>& d, const std::shared_ptr<const Motion>& s,
                   const CloneMap&) {
    d = s;
  }
};

// A number, or [min, max].
template <>
struct FieldCodec<FloatRange> {
  static std::string read(FloatRange& v, const Json& j, FieldContext&);
  static void copy(FloatRange& d, const FloatRange& s, const CloneMap&) { d = s; }
};

// {"time": seconds, "count": n}
template <>
struct FieldCodec<ParticleBurst> {
  static std::string read(ParticleBurst& v, const Json& j, FieldContext&);
  static void copy(ParticleBurst& d, const ParticleBurst& s, const CloneMap&) { d = s; }
};

}  // namespace engine

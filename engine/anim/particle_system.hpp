#pragma once
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/update_mode.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A value drawn evenly from [min, max] for each new particle; a scene gives a number or [min, max].
struct FloatRange {
  float min = 0, max = 0;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

enum class ParticleShape {
  Cone,    // along shapeDirection, spread by ±shapeAngle, from a line of half-width shapeRadius
  Circle,  // outwards in every direction, from inside a circle of shapeRadius
};
enum class SimulationSpace {
  Local,  // particles move with the object
  World,  // particles stay where they were emitted
};

struct Particle {
  Vec2 position;                  // in the system's simulation space
  Vec2 velocity;                  // units per second
  float age = 0, lifetime = 1;    // seconds
  float startSize = 1, size = 1;  // world units across
  Color startColor, color;        // color: startColor tinted by the colour over life
};

// Emits and moves particles: dust, slashes, sparks, auras. State only; the renderer draws
// particles() through particleToWorld(). Live particles sit in an array of maxParticles
// allocated once; random draws come from engine::Random, so a seeded run repeats.
class ParticleSystem : public Behaviour {
 public:
  static void describe(TypeBuilder<ParticleSystem>& type);
  float duration = 1;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;         // play whenever the component becomes enabled
  FloatRange startLifetime{1, 1};  // seconds
  FloatRange startSpeed{2, 2};     // units per second
  FloatRange startSize{0.2f, 0.2f};
  Color startColor = Color::white();
  float gravityModifier = 0;  // times (0, -9.81); in local space along the object's -y
  float rateOverTime = 10;    // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeDirection = 90;  // degrees from the object's +x
  float shapeAngle = 25;      // degrees either side of shapeDirection
  float shapeRadius = 0;
  Color colorOverLifeStart = Color::white();  // tints over each particle's life, start to end
  Color colorOverLifeEnd = Color::white();
  float sizeOverLifeStart = 1;  // multiplies startSize over each particle's life
  float sizeOverLifeEnd = 1;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 200;
  AnimUpdateMode updateMode = AnimUpdateMode::Normal;
  bool destroyWhenDone = false;  // remove the object once it stopped and its last particle died
  // Draws from a seeded stream of its own instead of engine::Random, so scenery (snow, motes)
  // never shifts the random numbers the game's rules and recorded runs depend on.
  bool scenery = false;
  // How the renderer draws each particle.
  std::string sprite;  // frame name; empty draws a plain square
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // Starts a cycle from its beginning; does nothing while already emitting.
  void play();
  // Ends emission; the live particles finish their lives.
  void stop();
  void clear();
  // Emitting, or a finished cycle that does not loop still has live particles.
  bool isPlaying() const { return phase_ != Phase::Stopped; }
  bool isEmitting() const { return phase_ == Phase::Emitting; }

  std::span<const Particle> particles() const { return {pool_.data(), count_}; }
  size_t particleCount() const { return count_; }
  // Maps particle positions to world space.
  Affine2 particleToWorld() const;

  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  enum class Phase { Stopped, Emitting, Draining };
  void ensurePool();
  void emit(float ageAlready, const Affine2& toSpace);
  void step(Particle& p, float dt) const;
  float draw(float lo, float hi);  // lo <= x <= hi
  float draw(const FloatRange& r) { return r.min == r.max ? r.min : draw(r.min, r.max); }

  Phase phase_ = Phase::Stopped;
  double cycleTime_ = 0;
  double nextEmit_ = 0;  // cycle time of the next emission by rate
  bool played_ = false;  // played since the last removal check, for destroyWhenDone
  std::vector<Particle> pool_;
  size_t count_ = 0;
  std::mt19937_64 sceneryRandom_{0x5ce9e7ULL};
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/canvas/canvas_drawer.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/random.h"
#include "engine/particles/emitter_shape.h"
#include "engine/particles/particle_values.h"
#include "engine/render/quad_geometry.h"
#include "engine/scene/component.h"

namespace engine {

enum class SimulationSpace { Local, World };
// What happens to the system's object once it has stopped and its last particle has died.
enum class StopAction { None, Deactivate, Destroy };

struct Particle {
  glm::vec3 position{0};  // in the simulation space
  glm::vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;       // degrees, counter-clockwise on screen
  float rotationSpeed = 0;  // degrees a second
  Color color;
};

// A particle as drawn this frame: where it is in the world (canvas units on a canvas), with its size and colour
// over its life applied.
struct DrawnParticle {
  glm::vec3 position{0};
  float size = 1;
  float rotation = 0;
  Color color;
};

// Sparks, glows and trails: small camera-facing pictures born at the object over a cycle of `duration` seconds,
// by a rate and in bursts, that fly, fall, turn, grow and fade until their lifetime is over. Under a Canvas the
// system draws in the canvas, in canvas units (world z is dropped), in hierarchy order; elsewhere it draws
// billboards in the world. Sizes are the width of the picture; its height follows the sprite's shape.
// Chance comes from a generator of the system's own, seeded at each Play from the game's generator (or from
// `seed`), so one game seed gives one picture.
class ParticleSystem : public Component, public CanvasDrawer {
 public:
  static void Reflect(TypeInfo<ParticleSystem>& type);
  // Every enabled system of an active object, in the order they were enabled.
  static const std::vector<ParticleSystem*>& Enabled();

  // The cycle.
  float duration = 5;
  bool looping = true;
  bool playOnEnable = true;
  float startDelay = 0;
  // Scaled game time, or real time that ignores the time scale.
  bool realTime = false;
  StopAction stopAction = StopAction::None;
  int maxParticles = 1000;
  // 0: drawn from the game's generator at each Play.
  std::uint32_t seed = 0;

  // Each particle at birth.
  RandomFloat startLifetime{5};
  RandomFloat startSpeed{5};
  RandomFloat startSize{1};
  RandomFloat startRotation{0};
  RandomFloat rotationSpeed{0};
  RandomColor startColor;

  // Over each particle's life. gravity is an acceleration along world axes; damping is the share of its speed a
  // particle loses each second; the key lists multiply the start size and colour.
  glm::vec3 gravity{0};
  float damping = 0;
  std::vector<FloatKey> sizeOverLifetime;
  std::vector<ColorKey> colorOverLifetime;

  // Births a second, births per unit the object travels, and bursts.
  float rateOverTime = 10;
  float rateOverDistance = 0;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;

  SpriteName sprite;
  BlendMode blend = BlendMode::Alpha;

  // Changing the space keeps the live particles where they are on screen.
  SimulationSpace GetSimulationSpace() const { return space_; }
  void SetSimulationSpace(SimulationSpace space);

  // Starts the cycle from its beginning, dropping the particles there were.
  void Play();
  // Stops births; the live particles finish their lives.
  void Stop();
  // Removes the live particles; births go on while the system emits.
  void Clear();
  // Runs the system for this many seconds at once, starting it when it is not playing.
  void Simulate(float seconds);

  // Started and not yet done: emitting, waiting for its delay, or with live particles.
  bool IsAlive() const { return alive_; }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds since Play, the delay included.
  double Time() const { return time_; }

  bool DrawsOnCanvas() const;
  // The live particles as drawn, oldest first.
  void CollectDrawn(std::vector<DrawnParticle>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  // After the updates and tweens, so that births see where the object is this frame.
  void LateUpdate() override;
  void DrawOnCanvas(CanvasDrawContext& context) const override;

 private:
  void Step(float seconds);
  void Age(float seconds);
  void EmitOver(double from, double to);
  void EmitInCycle(double cycleStart, double from, double to, double frameEnd);
  void EmitByDistance();
  void Spawn(float age);
  void MoveParticle(Particle& particle, float seconds) const;
  glm::vec3 GravityInSpace() const;
  void Finish();
  float CycleLength() const;

  std::vector<Particle> particles_;
  RandomStream random_{0};
  SimulationSpace space_ = SimulationSpace::Local;
  double time_ = 0;
  double rateOwed_ = 0;
  double distanceOwed_ = 0;
  glm::vec3 lastOrigin_{0};
  glm::vec3 gravityInSpace_{0};
  float frameSeconds_ = 0;
  bool emitting_ = false;
  bool alive_ = false;
};

}  // namespace engine

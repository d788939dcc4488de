/*
 * Simulates particles and hands them over for drawing. LateUpdate or Simulate calls Step, which
 * ages and moves the living, then adds births by rate, burst and distance, and finishes the system
 * once births have ended and nobody is left. Births happen at exact moments inside a frame: Spawn
 * receives the time left since that moment and moves the newcomer on by it, so the picture depends
 * little on frame length. Particles are stored in the simulation space and reach the world only in
 * CollectDrawn.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/graphic.h"
#include "engine/core/time.h"
#include "engine/particles/canvas_placement.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& EnabledList() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

// Longer frames are cut into steps of this length, so that a jump ahead moves particles as frames would.
constexpr float kLongestStep = 1.f / 30.f;
// A cycle shorter than this would only spin the emission loop.
constexpr double kShortestCycle = 0.01;

}  // namespace

void ParticleSystem::Reflect(TypeInfo<ParticleSystem>& type) {
  type.Base<Component>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("realTime", &ParticleSystem::realTime)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("seed", &ParticleSystem::seed)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("rotationSpeed", &ParticleSystem::rotationSpeed)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("damping", &ParticleSystem::damping)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("blend", &ParticleSystem::blend)
      .Property("simulationSpace", &ParticleSystem::GetSimulationSpace, &ParticleSystem::SetSimulationSpace)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Simulate", &ParticleSystem::Simulate)
      .Method("IsAlive", &ParticleSystem::IsAlive);
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return EnabledList(); }

// Positions go through the whole matrix, while velocities use only its upper 3x3 part, as a
// direction must not pick up the object's translation. Gravity needs no conversion here because
// Step works it out again for the current space.
void ParticleSystem::SetSimulationSpace(SimulationSpace space) {
  if (space == space_) return;
  if (!particles_.empty()) {
    glm::mat4 change = space == SimulationSpace::World ? Owner().LocalToWorld() : Owner().WorldToLocal();
    for (Particle& particle : particles_) {
      particle.position = glm::vec3(change * glm::vec4(particle.position, 1));
      particle.velocity = glm::mat3(change) * particle.velocity;
    }
  }
  space_ = space;
}

// Resetting time_ to 0 also makes the next Step take the object's place then as lastOrigin_. The
// owed fractions are dropped too, so that a replay with the same seed does not inherit part of a
// birth from the run before.
void ParticleSystem::Play() {
  particles_.clear();
  time_ = 0;
  rateOwed_ = 0;
  distanceOwed_ = 0;
  lastOrigin_ = Owner().Position();
  random_.Seed(seed != 0 ? seed : random::NextUInt());
  emitting_ = true;
  alive_ = true;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

// A system that is not alive is restarted even when seconds is 0. Asking for 0.05 runs one step of
// 1/30 and one of about 1/60. The loop also ends when a step finishes the system, and the
// remaining seconds are then dropped.
void ParticleSystem::Simulate(float seconds) {
  if (!alive_) Play();
  while (seconds > 0 && alive_) {
    float step = std::min(seconds, kLongestStep);
    Step(step);
    seconds -= step;
  }
}

bool ParticleSystem::DrawsOnCanvas() const { return InCanvas(Owner()); }

void ParticleSystem::CollectDrawn(std::vector<DrawnParticle>& out) const {
  const glm::mat4* toWorld = space_ == SimulationSpace::Local ? &Owner().LocalToWorld() : nullptr;
  for (const Particle& particle : particles_) {
    // Stays from 0 up to but not including 1: Spawn gives a lifetime of at least 1e-4, and both
    // Spawn and Age drop particles that have reached theirs.
    float life = particle.age / particle.lifetime;
    glm::vec3 position = toWorld ? glm::vec3(*toWorld * glm::vec4(particle.position, 1)) : particle.position;
    // Appends without clearing, so the caller empties out first. In local space the object's
    // transform changes the position only; size and rotation are passed on without it.
    out.push_back({position, particle.size * Evaluate(sizeOverLifetime, life), particle.rotation,
                   Multiply(particle.color, Evaluate(colorOverLifetime, life))});
  }
}

void ParticleSystem::OnEnable() {
  EnabledList().push_back(this);
  if (playOnEnable) Play();
}

// Clears the state directly instead of going through Finish, so disabling never triggers
// stopAction. When enabled again with playOnEnable off, the system stays idle until Play or
// Simulate.
void ParticleSystem::OnDisable() {
  std::erase(EnabledList(), this);
  particles_.clear();
  emitting_ = false;
  alive_ = false;
}

void ParticleSystem::LateUpdate() { Step(realTime ? time::RealDelta() : time::Delta()); }

void ParticleSystem::DrawOnCanvas(CanvasDrawContext& context) const {
  if (particles_.empty() || !DrawsOnCanvas()) return;
  std::optional<SpriteInfo> info = FindSpriteInfo(sprite.name);
  // Size is the width, so a 200 by 100 sprite gives 0.5 and a particle of size 40 is drawn 40 by
  // 20. An unknown sprite or one without width is drawn square.
  float aspect = info && info->size.x > 0 ? info->size.y / info->size.x : 1.f;
  std::vector<DrawnParticle> drawn;
  CollectDrawn(drawn);
  CanvasParticlesItem item{sprite.name, blend == BlendMode::Additive, {}, Owner().Id()};
  item.particles.reserve(drawn.size());
  for (const DrawnParticle& particle : drawn) {
    Color color = particle.color;
    color.a *= context.alpha;
    item.particles.push_back(
        {glm::vec2(particle.position), glm::vec2(particle.size, particle.size * aspect), particle.rotation, color});
  }
  context.Add(std::move(item));
}

void ParticleSystem::Step(float seconds) {
  if (!alive_) return;
  glm::vec3 origin = Owner().Position();
  // A system placed after Play, before its first step, starts where it was placed rather than trailing there.
  if (time_ == 0) lastOrigin_ = origin;
  // A step of 0 ages and bears nothing, but lastOrigin_ below still follows the object, so
  // distance covered during such a step brings no births later.
  if (seconds > 0) {
    // These two values must be set before any particle moves or is born: MoveParticle reads the
    // gravity and Spawn reads the frame length.
    frameSeconds_ = seconds;
    gravityInSpace_ = GravityInSpace();
    // Ageing comes before the births, since Spawn has already moved newcomers up to the end of the
    // frame and they would otherwise be advanced twice.
    Age(seconds);
    if (emitting_) {
      EmitOver(time_, time_ + seconds);
      EmitByDistance();
    }
    // Advanced only after both emitters have run, because EmitByDistance adds frameSeconds_ to the
    // old time_ to find the end of the frame.
    time_ += seconds;
  }
  lastOrigin_ = origin;
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Age(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  for (Particle& particle : particles_) MoveParticle(particle, seconds);
}

// Cuts the frame at cycle borders so that each piece lies in one cycle. With delay 1, duration 2
// and a frame from 2.9 to 3.1, the first piece covers 1.9 to 2 of the cycle starting at 1, and a
// looping system then covers 0 to 0.1 of the one starting at 3. A system that does not loop stops
// at 3.
void ParticleSystem::EmitOver(double from, double to) {
  double delay = std::max(0.f, startDelay);
  double cycle = CycleLength();
  double start = std::max(from, delay);
  while (start < to) {
    double index = std::floor((start - delay) / cycle);
    double cycleStart = delay + index * cycle;
    // Rounding can leave start on the end of the cycle it seems to be in.
    if (cycleStart + cycle <= start) {
      index += 1;
      cycleStart += cycle;
    }
    if (!looping && index >= 1) break;
    double end = std::min(to, cycleStart + cycle);
    EmitInCycle(cycleStart, start - cycleStart, end - cycleStart, to);
    start = end;
  }
  if (!looping && to >= delay + cycle) emitting_ = false;
}

// Births between two times of one cycle, each already aged by what is left of the frame after it.
void ParticleSystem::EmitInCycle(double cycleStart, double from, double to, double frameEnd) {
  if (rateOverTime > 0) {
    // The fraction of a birth left over is carried to the next piece, across cycle borders too.
    // With rate 10, 0.5 owed and a span of 0.27, owed is 3.2: three births, 0.05, 0.15 and 0.25
    // after from, with 0.2 kept.
    double owed = rateOwed_ + rateOverTime * (to - from);
    double births = std::floor(owed);
    double firstOwed = rateOwed_;
    rateOwed_ = owed - births;
    // Capped after the remainder is stored, so the excess is dropped rather than owed, and a huge
    // rate cannot overflow the cast to int or run a needlessly long loop.
    births = std::min(births, static_cast<double>(std::max(maxParticles, 0)));
    for (int i = 1; i <= static_cast<int>(births); ++i) {
      double bornAt = cycleStart + from + (i - firstOwed) / rateOverTime;
      Spawn(static_cast<float>(frameEnd - bornAt));
    }
  }
  for (const ParticleBurst& burst : bursts) {
    for (int repeat = 0; repeat < burst.cycles; ++repeat) {
      double at = burst.time + repeat * static_cast<double>(burst.interval);
      // The start counts and the end does not, so a burst falling exactly between two pieces fires
      // once. Since to never passes the cycle's end, repeats reaching beyond it are skipped, not
      // carried into the next cycle.
      if (at < from || at >= to) continue;
      for (int i = 0; i < burst.count; ++i) Spawn(static_cast<float>(frameEnd - (cycleStart + at)));
    }
  }
}

// Births along the way the object moved this frame: a trail without gaps behind a fast object.
void ParticleSystem::EmitByDistance() {
  if (rateOverDistance <= 0 || time_ + frameSeconds_ <= startDelay) return;
  double owed = distanceOwed_ + rateOverDistance * glm::distance(lastOrigin_, Owner().Position());
  double births = std::floor(owed);
  distanceOwed_ = owed - births;
  births = std::min(births, static_cast<double>(std::max(maxParticles, 0)));
  for (int i = 1; i <= static_cast<int>(births); ++i) {
    // Spreads the births evenly over the frame, the last one at its end. At 2 per unit, a move of
    // 1.6 owes 3.2, so three are born with 2/3, 1/3 and 0 of the frame behind them. Spawn turns
    // those ages into places along the path, in world space only.
    Spawn(frameSeconds_ * static_cast<float>(1 - i / births));
  }
}

void ParticleSystem::Spawn(float age) {
  if (ParticleCount() >= maxParticles) return;
  EmitterShape::Birth birth = shape.Sample(random_);
  Particle particle;
  // The floor keeps the division by lifetime in CollectDrawn away from zero. The order of these
  // draws is part of what a seed means: moving or adding one changes the picture that the seed
  // gives.
  particle.lifetime = std::max(startLifetime.Draw(random_), 1e-4f);
  float speed = startSpeed.Draw(random_);
  particle.size = startSize.Draw(random_);
  particle.rotation = startRotation.Draw(random_);
  particle.rotationSpeed = rotationSpeed.Draw(random_);
  particle.color = startColor.Draw(random_);
  // On a long frame a short-lived particle can be over before the frame ends. It is dropped only
  // after its draws, so the values that later particles get do not depend on it.
  if (age >= particle.lifetime) return;
  if (space_ == SimulationSpace::World) {
    const SceneObject& owner = Owner();
    glm::vec3 origin = owner.Position();
    // Where the object was when this particle was born, between last frame's place and this one's.
    float along = frameSeconds_ > 0 ? std::clamp(1 - age / frameSeconds_, 0.f, 1.f) : 1.f;
    // Subtracting origin leaves the birth offset turned and scaled by the object but not moved,
    // and it is then added to the interpolated place. With a frame of 0.1 and age 0.025, along is
    // 0.75, so an object that went from x 0 to 4 bears this particle around x 3.
    particle.position = glm::mix(lastOrigin_, origin, along) + (owner.TransformPoint(birth.position) - origin);
    particle.velocity = owner.TransformDirection(birth.direction) * speed;
  } else {
    particle.position = birth.position;
    particle.velocity = birth.direction * speed;
  }
  MoveParticle(particle, std::max(age, 0.f));
  particle.age = std::max(age, 0.f);
  particles_.push_back(particle);
}

void ParticleSystem::MoveParticle(Particle& particle, float seconds) const {
  particle.velocity += gravityInSpace_ * seconds;
  // The power makes damping independent of how time is cut: at 0.5, half a second keeps about
  // 0.707 of the speed, and two such steps keep 0.5. Velocity is updated before position, so the
  // move already uses the new speed.
  if (damping > 0) particle.velocity *= std::pow(1 - std::clamp(damping, 0.f, 1.f), seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.rotationSpeed * seconds;
}

glm::vec3 ParticleSystem::GravityInSpace() const {
  if (space_ == SimulationSpace::World || gravity == glm::vec3(0)) return gravity;
  // Local particles are turned with the object when drawn, so world gravity is turned the opposite
  // way first to keep pointing the same way. It is redone each step because the object may rotate.
  return glm::inverse(Owner().Rotation()) * gravity;
}

void ParticleSystem::Finish() {
  // The flags drop before the stop action, so whatever deactivating or destroying the object sets
  // off finds a system that is already done.
  alive_ = false;
  emitting_ = false;
  switch (stopAction) {
    case StopAction::None: break;
    case StopAction::Deactivate: Owner().SetActive(false); break;
    case StopAction::Destroy: Owner().Destroy(); break;
  }
}

// The lower limit also keeps EmitOver from dividing by zero when duration is zero or negative.
float ParticleSystem::CycleLength() const { return static_cast<float>(std::max<double>(duration, kShortestCycle)); }

}  // namespace engine

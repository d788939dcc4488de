/*
 * Checks the life of a ParticleSystem: births, deaths, stopping, pooling, seeds, curves, clocks
 * and spaces. MakeSystem gives a system without births or speed, and a test turns on what it
 * needs. Time then moves through Frame, at sixty steps a second, or through Simulate, so the
 * expected counts and positions can be worked out by hand from rates and lifetimes. Many checks
 * lie between two events, so that rounding in a step cannot tip them.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "scene_fixture.h"

namespace {

using engine::ParticleSystem;
using engine::SceneObject;

class ParticleSystems : public testing_support::SceneTest {
 protected:
  // A still system at the origin: no births unless the setup asks, long lives, no speed.
  static ParticleSystem& MakeSystem(const std::function<void(ParticleSystem&)>& setup, std::string name = "Sparks") {
    SceneObject& object = engine::World::Get().CreateObject(std::move(name));
    // The setup runs after the quiet defaults and so overrides them. It also runs before the
    // system is enabled, which is why it can still switch off playOnEnable.
    return object.AddComponent<ParticleSystem>([&setup](ParticleSystem& system) {
      system.rateOverTime = 0;
      system.startLifetime = 10;
      system.startSpeed = 0;
      system.shape.kind = engine::EmitterShapeKind::Point;
      setup(system);
    });
  }

  static std::vector<engine::DrawnParticle> Drawn(const ParticleSystem& system) {
    std::vector<engine::DrawnParticle> drawn;
    system.CollectDrawn(drawn);
    return drawn;
  }
};

TEST_F(ParticleSystems, BirthsFollowTheRateAndTheBurstsOfEachCycle) {
  ParticleSystem& bursts = MakeSystem([](ParticleSystem& s) {
    s.duration = 1;
    // In each one-second cycle 5 are born at 0, 3 at 0.5 and 3 more at 0.7 seconds. Frame 50 thus
    // shows 11, and frame 70, in the second cycle, 11 + 5 = 16.
    s.bursts = {{.time = 0, .count = 5}, {.time = 0.5f, .count = 3, .cycles = 2, .interval = 0.2f}};
  });
  // Part of a birth does not count yet: frame 25 is 0.417 seconds, which makes 8.3 births and
  // shows 8.
  ParticleSystem& rate = MakeSystem([](ParticleSystem& s) { s.rateOverTime = 20; });
  ParticleSystem& capped = MakeSystem([](ParticleSystem& s) {
    s.rateOverTime = 100;
    s.maxParticles = 12;
  });
  ParticleSystem& delayed = MakeSystem([](ParticleSystem& s) {
    // The delay shifts the system's clock, so its burst at time 0 comes at frame 30.
    s.startDelay = 0.5f;
    s.bursts = {{.time = 0, .count = 4}};
  });
  struct Expected {
    int frame;  // 60 a second
    int bursts, rate, delayed;
  };
  // Checked between the burst times, never on them.
  const Expected table[] = {{1, 5, 0, 0}, {25, 5, 8, 0}, {40, 8, 13, 4}, {50, 11, 16, 4}, {70, 16, 23, 4}};
  int frame = 0;
  for (const Expected& expected : table) {
    // The table holds frames counted from the start, so just the difference is run.
    Frame(expected.frame - frame);
    frame = expected.frame;
    EXPECT_EQ(bursts.ParticleCount(), expected.bursts) << "frame " << frame;
    EXPECT_EQ(rate.ParticleCount(), expected.rate) << "frame " << frame;
    EXPECT_EQ(delayed.ParticleCount(), expected.delayed) << "frame " << frame;
    EXPECT_LE(capped.ParticleCount(), 12);
  }
  // At 100 a second the 12 places are filled after 0.12 seconds, and nobody dies within the test
  // to free one.
  EXPECT_EQ(capped.ParticleCount(), 12);
}

TEST_F(ParticleSystems, ParticlesDieAtTheEndOfTheirLifetimeAndThenTheSystemIsDone) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.looping = false;
    s.duration = 0.2f;
    s.bursts = {{.time = 0, .count = 6}};
    s.startLifetime = {0.3f, 0.6f};
  });
  // At 0.25 seconds the duration of 0.2 is over, so births have ended, but the shortest life of
  // 0.3 is not.
  Frame(15);
  EXPECT_EQ(system.ParticleCount(), 6);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsAlive());
  // At 0.45 seconds, half-way between the shortest and the longest life, some of the six are gone
  // and some are left.
  Frame(12);
  EXPECT_GT(system.ParticleCount(), 0);
  EXPECT_LT(system.ParticleCount(), 6);
  // Now 0.62 seconds, past the longest life of 0.6.
  Frame(10);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystems, StopEndsBirthsAndClearEndsParticles) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.rateOverTime = 30;
    s.startLifetime = 0.5f;
  });
  Frame(20);
  int before = system.ParticleCount();
  system.Stop();
  // The 20 frames before Stop made about ten particles. After 20 more, those born in the first
  // 0.17 seconds have passed their half second and the younger ones remain.
  Frame(20);
  EXPECT_GT(system.ParticleCount(), 0);
  EXPECT_LT(system.ParticleCount(), before);
  EXPECT_TRUE(system.IsAlive());
  system.Play();
  Frame(20);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
  // Four frames at 30 births a second make two.
  Frame(4);
  EXPECT_EQ(system.ParticleCount(), 2) << "a playing system goes on emitting after Clear";
}

TEST_F(ParticleSystems, TheStopActionRunsOnceTheSystemAndItsParticlesAreDone) {
  for (engine::StopAction action :
       {engine::StopAction::None, engine::StopAction::Deactivate, engine::StopAction::Destroy}) {
    ParticleSystem& system = MakeSystem([action](ParticleSystem& s) {
      s.looping = false;
      s.duration = 0.1f;
      s.bursts = {{.time = 0, .count = 2}};
      s.startLifetime = 0.5f;
      s.stopAction = action;
    });
    // The handle turns false when the object is destroyed, so it can still be asked afterwards;
    // the reference to the system cannot.
    engine::Handle<SceneObject> object(&system.Owner());
    // At 0.33 seconds births are over but the particles live until 0.5, so the action must not
    // have run yet.
    Frame(20);
    ASSERT_TRUE(object->ActiveSelf()) << "still showing its particles";
    // At 0.58 seconds the particles are gone as well, and the action has run.
    Frame(15);
    EXPECT_EQ(static_cast<bool>(object), action != engine::StopAction::Destroy);
    if (!object) continue;
    EXPECT_EQ(object->ActiveSelf(), action != engine::StopAction::Deactivate);
    object->Destroy();
    Frame();
  }
}

// Takes the first inactive element and shows it, as the effect pools do.
SceneObject& TakeFromPool(SceneObject& pool) {
  for (const auto& child : pool.Children()) {
    if (!child->ActiveSelf()) {
      child->SetActive(true);
      child->GetComponent<ParticleSystem>()->Play();
      return *child;
    }
  }
  // Ends the test with a failure when no element is free, instead of handing out one that is still
  // playing.
  throw std::runtime_error("the pool is used up");
}

TEST_F(ParticleSystems, AnEffectThatDeactivatesItselfGoesBackToItsPool) {
  SceneObject& pool = engine::World::Get().CreateObject("GlowPool");
  for (const char* name : {"Glow0", "Glow1"}) {
    SceneObject& glow = pool.AddChild(name);
    glow.AddComponent<ParticleSystem>([](ParticleSystem& s) {
      s.looping = false;
      s.duration = 0.2f;
      s.rateOverTime = 0;
      s.bursts = {{.time = 0, .count = 3}};
      s.startLifetime = 0.3f;
      s.stopAction = engine::StopAction::Deactivate;
    });
    // Switched off once it is set up, so that the pool starts with both elements free.
    glow.SetActive(false);
  }
  SceneObject& first = TakeFromPool(pool);
  Frame(10);
  SceneObject& second = TakeFromPool(pool);
  EXPECT_EQ(first.Name(), "Glow0");
  EXPECT_EQ(second.Name(), "Glow1");
  // The first has now run for 25 frames, or 0.42 seconds, and outlived its particles' 0.3. The
  // second has run for 0.25 and still shows its own.
  Frame(15);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());

  SceneObject& again = TakeFromPool(pool);
  EXPECT_EQ(&again, &first);
  Frame();
  // The burst has fired again on the reused system, and nothing is left over from its first use.
  EXPECT_EQ(first.GetComponent<ParticleSystem>()->ParticleCount(), 3) << "played afresh";
  Frame(30);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(ParticleSystems, OneGameSeedGivesOnePicture) {
  auto run = [this](std::uint64_t seed) {
    // Seeded before the system is made, so that its random draws start from the same point in each
    // run.
    engine::random::Seed(seed);
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
      s.rateOverTime = 40;
      s.startSpeed = {1, 4};
      s.startSize = {0.2f, 0.6f};
      s.startRotation = {0, 360};
      s.startColor = {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}};
      s.shape.kind = engine::EmitterShapeKind::Cone;
      s.shape.randomizeDirection = 0.3f;
      s.gravity = {0, -5, 0};
    });
    Frame(20);
    // A copy, taken before the system is destroyed with its owner.
    std::vector<engine::Particle> particles = system.Particles();
    system.Owner().Destroy();
    // Lets the destroyed system go before the next run, where it could otherwise take random draws
    // of its own.
    Frame();
    return particles;
  };
  auto same = [](const std::vector<engine::Particle>& a, const std::vector<engine::Particle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Compared exactly, without a tolerance: one seed must give the very same values.
      if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size ||
          a[i].rotation != b[i].rotation || a[i].color != b[i].color) {
        return false;
      }
    }
    return true;
  };
  std::vector<engine::Particle> first = run(42);
  // 20 frames at 40 a second make about 13 particles. The check keeps two empty lists from passing
  // as equal.
  ASSERT_GT(first.size(), 10u);
  EXPECT_TRUE(same(first, run(42)));
  EXPECT_FALSE(same(first, run(43)));
}

TEST_F(ParticleSystems, SizeAndColourFollowTheirKeysOverEachLife) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.bursts = {{.time = 0, .count = 1}};
    s.startLifetime = 1;
    s.startSize = 2;
    s.startColor = engine::Color{1, 1, 1, 1};
    // The values multiply startSize. At frame 24 the age is 0.4, half-way between the keys, so the
    // factor is 2 and the size 4.
    s.sizeOverLifetime = {{0.2f, 1}, {0.6f, 3}};
    s.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
  });
  struct Expected {
    int frame;
    float size, green;
  };
  // Before the first key the first value holds, after the last the last.
  const Expected table[] = {{6, 2, 0.9f}, {24, 4, 0.6f}, {54, 6, 0.1f}};
  int frame = 0;
  for (const Expected& expected : table) {
    Frame(expected.frame - frame);
    frame = expected.frame;
    std::vector<engine::DrawnParticle> drawn = Drawn(system);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].size, expected.size, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(drawn[0].color.g, expected.green, 1e-3f) << "frame " << frame;
    // Alpha runs from 1 to 0 just as green does, so it shares the expected number.
    EXPECT_NEAR(drawn[0].color.a, expected.green, 1e-3f) << "frame " << frame;
    EXPECT_EQ(drawn[0].color.r, 1);
  }
}

TEST_F(ParticleSystems, RealTimeSystemsGoOnWhileTheGameStandsStill) {
  ParticleSystem& scaled = MakeSystem([](ParticleSystem& s) { s.rateOverTime = 30; });
  ParticleSystem& real = MakeSystem([](ParticleSystem& s) {
    s.rateOverTime = 30;
    s.realTime = true;
  });
  Frame(10);
  EXPECT_EQ(scaled.ParticleCount(), 5);
  engine::time::SetScale(0);
  // The scaled system stays at its 10 frames, so at 5 births. The other has lived through 30
  // frames, which is 0.5 seconds and 15 births.
  Frame(20);
  EXPECT_EQ(scaled.ParticleCount(), 5);
  EXPECT_NEAR(scaled.Time(), 10.0 / 60, 1e-5);
  EXPECT_EQ(real.ParticleCount(), 15);
  EXPECT_NEAR(real.Time(), 0.5, 1e-5);
}

TEST_F(ParticleSystems, LocalParticlesFollowTheirObjectWhileWorldParticlesStayBehind) {
  ParticleSystem& local = MakeSystem([](ParticleSystem& s) { s.bursts = {{.time = 0, .count = 1}}; });
  ParticleSystem& world = MakeSystem([](ParticleSystem& s) {
    s.bursts = {{.time = 0, .count = 1}};
    s.SetSimulationSpace(engine::SimulationSpace::World);
  });
  // One frame lets both bursts happen at the origin before the owners move.
  Frame();
  for (ParticleSystem* system : {&local, &world}) system->Owner().SetPosition({5, 0, 0});
  Frame();
  EXPECT_NEAR(Drawn(local)[0].position.x, 5, 1e-5f);
  EXPECT_NEAR(Drawn(world)[0].position.x, 0, 1e-5f);

  // Switching spaces keeps the particles where they are.
  local.SetSimulationSpace(engine::SimulationSpace::World);
  // At the switch the particle lies at 0 and its owner at 5, an offset of -5. With the owner at -3
  // it is then drawn at -8, while the other one, now in world space, stays at 5.
  world.SetSimulationSpace(engine::SimulationSpace::Local);
  for (ParticleSystem* system : {&local, &world}) system->Owner().SetPosition({-3, 0, 0});
  Frame();
  EXPECT_NEAR(Drawn(local)[0].position.x, 5, 1e-5f);
  EXPECT_NEAR(Drawn(world)[0].position.x, -8, 1e-5f);
}

TEST_F(ParticleSystems, AMovingTrailIsBornAlongItsWayAndFalls) {
  ParticleSystem& trail = MakeSystem([](ParticleSystem& s) {
    s.rateOverDistance = 10;
    s.gravity = {0, -10, 0};
    s.SetSimulationSpace(engine::SimulationSpace::World);
  });
  // Placed after it started playing: it starts there, with no trail from where it was made.
  trail.Owner().SetPosition({-4, 0, 0});
  Frame();
  EXPECT_EQ(trail.ParticleCount(), 0);
  // One unit of way at ten births a unit makes ten particles, 0.1 apart.
  trail.Owner().SetPosition({-3, 0, 0});
  Frame();
  std::vector<engine::DrawnParticle> drawn = Drawn(trail);
  ASSERT_EQ(drawn.size(), 10u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Spread evenly over the way, the oldest farthest back and fallen farthest.
    EXPECT_NEAR(drawn[i].position.x, -4 + 0.1f * static_cast<float>(i + 1), 1e-4f);
    // The ten were born within one frame, so their heights can differ only if each is aged from
    // its own moment in that frame.
    if (i > 0) EXPECT_GT(drawn[i].position.y, drawn[i - 1].position.y);
  }
  EXPECT_LT(drawn[0].position.y, 0);
}

TEST_F(ParticleSystems, SimulateRunsTheSystemAheadAtOnce) {
  ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
    s.playOnEnable = false;
    s.rateOverTime = 10;
    s.startSpeed = 1;
    s.shape.direction = {1, 0, 0};
  });
  EXPECT_FALSE(system.IsAlive());
  // At ten a second the first birth falls at 0.1, so after 1.05 seconds that particle has flown
  // for 0.95 at speed 1. The extra 0.05 keeps the count away from the moment of a birth.
  system.Simulate(1.05f);
  EXPECT_EQ(system.ParticleCount(), 10);
  EXPECT_NEAR(Drawn(system)[0].position.x, 0.95f, 1e-3f);
}

}  // namespace

/*
 * Checks single tweens from start to end: easing, callbacks, killing, targets that die, the two
 * clocks, loops, rotations, paths, punches, and integer and text tweens. A tween belongs to the
 * Tweens registry from the moment it is made and runs even if the returned handle is dropped; the
 * handle is for steering it and turns false once the tween is gone. Step advances frames of 1/60
 * second, so 60 of them are one second. Many tests step a frame beyond the exact end to absorb
 * rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_test_fixture.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Tween;
using engine::Tweens;
namespace tween = engine::tween;

// For tests that need objects and frames. The ease and path tests are pure calculation and use
// plain TEST.
class Tweening : public testing_support::TweenTest {};

TEST(Eases, DefaultIsOutQuadAndFlashesAreTheQuadraticOfTheirDirection) {
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
  for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
    // At 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutQuad, t), 1 - (1 - t) * (1 - t)) << t;
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::InFlash, t), engine::EvaluateEase(Ease::InQuad, t));
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutFlash, t), engine::EvaluateEase(Ease::OutQuad, t));
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::InOutFlash, t), engine::EvaluateEase(Ease::InOutQuad, t));
  }
  // Every family lands exactly on its ends, and the in-out ones pass the middle at one half.
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    auto ease = static_cast<Ease>(e);
    // Compared exactly, not nearly: a tween has to end on its target value without a rounding
    // error.
    EXPECT_EQ(engine::EvaluateEase(ease, 0), 0.f) << e;
    EXPECT_EQ(engine::EvaluateEase(ease, 1), 1.f) << e;
  }
  for (Ease ease : {Ease::InOutSine, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce}) {
    EXPECT_NEAR(engine::EvaluateEase(ease, 0.5f), 0.5f, 1e-5f);
  }
  // Eases may leave the range 0 to 1 in between, so code that uses the result must not assume it
  // stays inside.
  EXPECT_LT(engine::EvaluateEase(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(engine::EvaluateEase(Ease::OutElastic, 0.1f), 1.f);
}

TEST_F(Tweening, TweenWithoutEaseFollowsOutQuad) {
  SceneObject& thing = MakeObject();
  // The handle is dropped at once, and the tween runs all the same.
  tween::MoveX(thing, 10, 1);
  Step(30);
  // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way; a linear tween would be at 5.
  EXPECT_NEAR(thing.Position().x, 7.5f, 1e-3f);
  Step(30);
  EXPECT_FLOAT_EQ(thing.Position().x, 10);
  // The finished tween has left the registry, so nothing piles up.
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(Tweening, CompleteAndKillGiveTheFinalUpdateOnlyWhenAsked) {
  struct Case {
    const char* name;
    void (*stop)(Tween&);
    // Where the object stands afterwards. The number of completions below also serves as the
    // number of extra updates, since finishing gives exactly one final update.
    float x;
    int completes;
  };
  const Case cases[] = {
      {"Complete", [](Tween& t) { t.Complete(); }, 5, 1},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 5, 1},
      {"Kill()", [](Tween& t) { t.Kill(); }, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SceneObject& thing = MakeObject();
    int updates = 0, completes = 0, kills = 0;
    Tween t = tween::MoveX(thing, 5, 10).SetEase(Ease::Linear);
    t.OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // One of ten seconds, so x is 0.5 when the tween is stopped. That is where a plain Kill leaves
    // it.
    Step(60);
    int updatesBefore = updates;
    c.stop(t);
    EXPECT_NEAR(thing.Position().x, c.x, 1e-4f) << c.name;
    EXPECT_EQ(completes, c.completes) << c.name;
    EXPECT_EQ(updates, updatesBefore + c.completes) << c.name;
    // OnKill comes once in all three cases, as completing kills the tween too.
    EXPECT_EQ(kills, 1) << c.name;
    EXPECT_FALSE(t) << c.name;
    // A dead handle ignores everything.
    t.Complete();
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completes, c.completes) << c.name;
  }
}

TEST_F(Tweening, CompleteBeforeTheFirstUpdateStillStartsFromTheTarget) {
  SceneObject& thing = MakeObject();
  thing.SetLocalScale(glm::vec3(2));
  // Relative, so the goal depends on the start: 2 + 1 = 3. Auto-kill is off to keep the handle
  // usable after the end.
  Tween t = tween::ScaleX(thing, 1, 3).SetRelative().SetAutoKill(false);
  // No update has run yet, so the start scale must be read inside this call. Otherwise the goal
  // could not be 3, nor the rewind lead back to 2.
  t.Complete();
  EXPECT_FLOAT_EQ(thing.LocalScale().x, 3);
  EXPECT_TRUE(t.IsComplete());
  t.Rewind();
  EXPECT_FLOAT_EQ(thing.LocalScale().x, 2);
}

TEST_F(Tweening, TweenOfADeadTargetDiesSilently) {
  SceneObject& thing = MakeObject();
  engine::Handle<SceneObject> handle(thing);
  int calls = 0;
  Tween t = tween::Move(thing, glm::vec3(3), 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // A delayed call has no object of its own; SetTarget ties it to one, so that it dies with it.
  Tween wait = tween::DelayedCall(1, [&] { ++calls; }).SetTarget(thing);
  thing.Destroy();
  Step();  // the object goes at the frame's end
  // The tween may still have updated during the frame in which the object went, so counting starts
  // after it.
  calls = 0;
  // Longer than both tweens would have lasted, so a late callback would show.
  Step(90);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t);
  EXPECT_FALSE(wait);
  EXPECT_EQ(Tweens::Get().Count(), 0);
  // A tween asked for a dead object is empty, and harmless.
  Tween none = tween::Scale(handle, 2, 1).SetLoops(3).OnComplete([&] { ++calls; });
  EXPECT_FALSE(none);
  Step();
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, KillByTargetTakesEverythingOfThatTargetOnly) {
  SceneObject& a = MakeObject("A");
  SceneObject& b = MakeObject("B");
  tween::Move(a, glm::vec3(1), 1);
  tween::PunchScale(a, glm::vec3(1), 1);
  engine::Sequence s = tween::NewSequence();
  s.Append(tween::LocalMoveY(a, 4, 1)).Append(tween::LocalMoveX(b, 4, 1));
  tween::Rotate(b, {0, 90, 0}, 1);
  Step(6);
  EXPECT_EQ(tween::CountOf(a), 3);
  // The move, the punch and the sequence's step that moves A. The sequence itself does not count
  // as A's, and neither do the tweens of B.
  EXPECT_EQ(tween::Kill(a), 3);
  glm::vec3 stopped = a.Position();
  // Enough to finish B's rotation, while A must stay where the kill left it.
  Step(70);
  EXPECT_EQ(a.Position(), stopped);
  EXPECT_NEAR(glm::degrees(glm::angle(b.Rotation())), 90, 1e-3f);
  // The sequence goes on without its killed step.
  Step(60);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 4);
}

TEST_F(Tweening, TweensKeepRunningWhileTheirObjectIsInactive) {
  SceneObject& thing = MakeObject();
  tween::LocalMoveZ(thing, 2, 0.5f);
  thing.SetActive(false);
  // The tween follows the clock and not the object's active state; pausing while hidden is up to
  // whoever made it.
  Step(31);
  EXPECT_FLOAT_EQ(thing.LocalPosition().z, 2);
}

TEST_F(Tweening, RealTimeRunsWhileScaledTimeStands) {
  // Stops scaled time before any tween is made, so the ordinary ones never get past their start.
  engine::time::SetScale(0);
  SceneObject& thing = MakeObject();
  tween::MoveX(thing, 1, 0.5f);
  tween::MoveY(thing, 1, 0.5f).InRealTime();
  bool scaledCalled = false, realCalled = false;
  tween::DelayedCall(0.25f, [&] { scaledCalled = true; });
  tween::DelayedCall(0.25f, [&] { realCalled = true; }).InRealTime();
  Step(40);
  // Only y moved, as its tween was the one put on real time.
  EXPECT_EQ(thing.Position(), glm::vec3(0, 1, 0));
  EXPECT_FALSE(scaledCalled);
  EXPECT_TRUE(realCalled);
}

TEST_F(Tweening, HeldRealTimeStopsRealTimeTweensWhereTheyAreAndScaledOnesGoOn) {
  SceneObject& thing = MakeObject();
  tween::MoveX(thing, 1, 0.5f);
  tween::MoveY(thing, 1, 0.5f).InRealTime();
  // 0.1 of 0.5 seconds, which the default ease turns into 1 - 0.8 * 0.8 = 0.36 of the way.
  Step(6);
  const float heldY = thing.Position().y;
  engine::Tweens::Get().HoldRealTime(true);
  Step(60);
  EXPECT_FLOAT_EQ(thing.Position().x, 1);
  EXPECT_FLOAT_EQ(thing.Position().y, heldY);
  EXPECT_LT(heldY, 1);
  engine::Tweens::Get().HoldRealTime(false);
  // 24 frames were left when the hold began, and 30 cover them.
  Step(30);
  EXPECT_FLOAT_EQ(thing.Position().y, 1);
}

TEST_F(Tweening, DelayedCallOfZeroFiresAtTheNextUpdateNeverInsideTheCall) {
  std::vector<std::string> calls;
  tween::DelayedCall(0, [&] {
    calls.push_back("first");
    // Made during an update, so it waits for the next one.
    tween::DelayedCall(0, [&] { calls.push_back("second"); });
  });
  // The call must not run inside DelayedCall itself, even with no delay, so callers can finish
  // their own work first.
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Tweening, LoopsRestartYoyoAndAddUp) {
  std::vector<float> yoyo;
  float restart = 0;
  int restartSteps = 0;
  tween::Float([&](float v) { yoyo.push_back(v); }, 0, 1, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2, engine::LoopType::Yoyo);
  Tween endless = tween::Float([&](float v) { restart = v; }, 0, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(engine::kEndlessLoops)
                      .OnStepComplete([&] { ++restartSteps; });
  SceneObject& thing = MakeObject();
  // Each loop starts where the one before ended: three relative moves by 1 reach 3.
  tween::LocalMoveX(thing, 1, 0.5f).SetRelative().SetLoops(3, engine::LoopType::Incremental);

  Step(45);  // three quarters of the way: the yoyo is halfway back
  EXPECT_NEAR(yoyo.back(), 0.5f, 1e-3f);
  // The value before was higher, which proves the way back; 0.5 alone would also fit the way up.
  EXPECT_GT(yoyo[yoyo.size() - 2], yoyo.back());
  EXPECT_NEAR(restart, 0.5f, 1e-3f);
  // 195 frames make 3.25 seconds: six full loops of 0.5 and half of the seventh.
  Step(150);
  EXPECT_EQ(yoyo.back(), 0.f);
  EXPECT_NEAR(*std::max_element(yoyo.begin(), yoyo.end()), 1.f, 1e-6f);
  EXPECT_FLOAT_EQ(thing.LocalPosition().x, 3);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_EQ(restartSteps, 6);
  EXPECT_EQ(endless.CompletedLoops(), 6);
  // An endless tween has no last loop, so completing takes it to the end of the current one.
  endless.Complete();
  EXPECT_EQ(restart, 1.f);
  EXPECT_FALSE(endless);
}

// Heading about the vertical axis, in degrees.
float Yaw(const SceneObject& object) {
  glm::vec3 forward = object.Forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(Tweening, TurnOf720DegreesGoesRoundTwiceAndEndsWhereItStarted) {
  SceneObject& thing = MakeObject();
  thing.SetLocalEulerAngles({0, 30, 0});
  glm::quat start = thing.LocalRotation();
  tween::LocalRotate(thing, {0, 720, 0}, 1, engine::RotateMode::Beyond360).SetRelative().SetEase(Ease::Linear);
  float turned = 0;
  float previous = Yaw(thing);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    float yaw = Yaw(thing);
    // Folds the jump at 180 away: from 174 to -174 the difference is -348, and the remainder is
    // the true 12. This works as long as a frame turns less than 180 degrees; here it is 720 / 60
    // = 12.
    turned += std::remainder(yaw - previous, 360.f);
    previous = yaw;
    // Frame 29 is the thirtieth step, half the time, so one full turn must be behind it. The end
    // position alone could not tell two turns from none.
    if (frame == 29) EXPECT_NEAR(turned, 360, 0.1f);
  }
  EXPECT_NEAR(turned, 720, 0.1f);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // ignored.
  EXPECT_NEAR(std::abs(glm::dot(thing.LocalRotation(), start)), 1, 1e-5f);

  // The short way to the same angles goes nowhere.
  tween::LocalRotate(thing, {0, 750, 0}, 1);
  Step(30);
  EXPECT_NEAR(std::abs(glm::dot(thing.LocalRotation(), start)), 1, 1e-5f);
}

TEST(Paths, CatmullRomPassesThroughEveryWayPointAndCurvesBetween) {
  std::vector<glm::vec3> points{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 1}};
  engine::Path curve(points, engine::PathType::CatmullRom, 10);
  engine::Path line(points, engine::PathType::Linear);
  for (glm::vec3 point : points) {
    float nearest = 1e9f;
    for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, glm::distance(curve.At(i / 2000.f), point));
    EXPECT_LT(nearest, 2e-3f) << point.x;
  }
  // The ends are exact, so a path tween finishes on its last point without an error.
  EXPECT_EQ(curve.At(0), points.front());
  EXPECT_EQ(curve.At(1), points.back());
  EXPECT_GT(curve.Length(), line.Length());
  // An even walk: equal shares of time cover equal lengths.
  float first = glm::distance(curve.At(0.1f), curve.At(0.2f));
  float later = glm::distance(curve.At(0.6f), curve.At(0.7f));
  // Way points lie unevenly along the curve's parameter, so this would fail if time were used as
  // that parameter directly. The tolerance allows for the bend, as straight distances are
  // measured.
  EXPECT_NEAR(first, later, 0.02f * curve.Length());
}

TEST_F(Tweening, PathStartsWhereTheObjectIsWhenTheTweenStarts) {
  SceneObject& thing = MakeObject();
  tween::MovePath(thing, {{0, 4, 0}, {4, 4, 0}}, 1, engine::PathType::CatmullRom).SetDelay(0.2f);
  // Moved after the tween was made but within its delay, so the path must begin here and not at
  // the place the object had at first.
  thing.SetPosition({-4, 0, 0});
  Step(12);
  EXPECT_EQ(thing.Position(), glm::vec3(-4, 0, 0));
  // The delay lasts 12 frames. Two frames on, the object has left its start but is still close to
  // it, so it did not jump to the first listed point.
  Step(2);
  EXPECT_LT(glm::distance(thing.Position(), glm::vec3(-4, 0, 0)), 1.f);
  EXPECT_GT(thing.Position().y, 0.f);
  Step(60);
  EXPECT_EQ(thing.Position(), glm::vec3(4, 4, 0));
}

TEST_F(Tweening, PunchesSwingAndReturnExactlyToTheirStart) {
  SceneObject& thing = MakeObject();
  thing.SetLocalPosition({1, 2, 3});
  thing.SetLocalScale(glm::vec3(2));
  thing.SetLocalEulerAngles({0, 40, 0});
  const glm::vec3 position = thing.LocalPosition();
  const glm::vec3 scale = thing.LocalScale();
  const glm::quat rotation = thing.LocalRotation();
  tween::PunchPosition(thing, {0, 1, 0}, 0.5f, 5, 0.5f);
  tween::PunchScale(thing, glm::vec3(0.5f), 0.5f);
  // Endless, so it is still swinging when the other two punches have ended, and Complete has
  // something to finish.
  Tween wobble = tween::PunchRotation(thing, {0, 0, 20}, 0.5f, 5, 1).SetLoops(engine::kEndlessLoops);
  float highest = 0, lowest = 0;
  // One frame short of the 30 that the punches last, so the extremes are taken while they still
  // swing.
  for (int i = 0; i < 29; ++i) {
    Step();
    highest = std::max(highest, thing.LocalPosition().y - position.y);
    lowest = std::min(lowest, thing.LocalPosition().y - position.y);
  }
  EXPECT_GT(highest, 0.3f);
  EXPECT_LT(lowest, 0.f);
  EXPECT_GT(-lowest, 0.f);
  EXPECT_NE(thing.LocalRotation(), rotation);
  Step(2);
  // Exact comparison: a small remainder would add up when the same object is punched again and
  // again.
  EXPECT_EQ(thing.LocalPosition(), position);
  EXPECT_EQ(thing.LocalScale(), scale);
  wobble.Complete();
  // No absolute value here: the quaternion itself must come back, its sign included.
  EXPECT_NEAR(glm::dot(thing.LocalRotation(), rotation), 1, 1e-6f);
}

TEST_F(Tweening, IntegerTweenHandsOverEveryNumberOnTheWay) {
  std::vector<int> up, down;
  int updates = 0;
  // 0.2 seconds are about 12 updates for 51 numbers, so the setter must run several times within
  // one update.
  tween::Int([&](int v) { up.push_back(v); }, 0, 50, 0.2f).OnUpdate([&] { ++updates; });
  // Runs down through zero, where rounding towards zero would repeat or skip a number. The slow
  // start of InQuad also gives many updates on the same number, which must be handed over once.
  tween::Int([&](int v) { down.push_back(v); }, 3, -4, 1).SetEase(Ease::InQuad);
  Step(61);
  std::vector<int> expectedUp(51);
  std::iota(expectedUp.begin(), expectedUp.end(), 0);
  EXPECT_EQ(up, expectedUp);
  EXPECT_LT(updates, 51);  // far fewer updates than numbers: none was skipped all the same
  EXPECT_EQ(down, (std::vector<int>{3, 2, 1, 0, -1, -2, -3, -4}));
}

TEST_F(Tweening, TypedTextRevealsOneCodePointAtATime) {
  std::vector<std::string> shown;
  tween::Text([&](const std::string& text) { shown.push_back(text); }, "", "Añ世🙂!", 1).SetEase(Ease::Linear);
  Step(61);
  // Some 60 updates give six texts, so the setter runs when the text changes and not on each
  // update. Cutting by bytes would show half characters here, as three of them take more than one
  // byte.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "A", "Añ", "Añ世", "Añ世🙂", "Añ世🙂!"}));

  // Typed over older text, which gives way a code point at a time and is gone at the end.
  shown.clear();
  tween::Text([&](const std::string& text) { shown.push_back(text); }, "ééé", "ab", 1).SetEase(Ease::Linear);
  Step(61);
  // The 'a' comes at half time and replaces one é. The 'b' comes at the very end, when the rest of
  // the old text goes as well, so "abé" is never shown.
  EXPECT_EQ(shown, (std::vector<std::string>{"ééé", "aéé", "ab"}));
}

}  // namespace

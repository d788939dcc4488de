/*
 * Checks how a sequence runs its steps on one common timeline: steps in a row, steps alongside,
 * callbacks, pauses, loops and dead targets. The tests build a sequence, advance time with the
 * fixture's Step, at 60 frames a second, or with direct updates of Tweens, and compare positions
 * and the order of callbacks. Steps read their start values when they begin, not when they are
 * made, and most of the expected numbers rest on that.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_test_fixture.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Sequence;
using engine::Tweens;
namespace tween = engine::tween;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class Sequences : public testing_support::TweenTest {};

TEST_F(Sequences, EachStepReadsItsStartWhenItBegins) {
  SceneObject& thing = MakeObject();
  Sequence s = tween::NewSequence();
  s.AppendInterval(0.5f)
      .Append(tween::MoveX(thing, 10, 1).SetEase(Ease::Linear))
      .Append(tween::Move(thing, {0, 5, 0}, 1).SetRelative().SetEase(Ease::Linear));
  // Moved after the sequence was made, before its first step began.
  thing.SetPosition({4, 0, 0});
  // One second in, the move has run for half of its own second, from 4 towards 10, so x is 7. A
  // start read when the tween was made would give 5.
  Step(60);
  EXPECT_NEAR(thing.Position().x, 7, 0.01f);
  // At 2.5 seconds both moves are over. The relative one started from x 10 and added only its 5 in
  // y, so x stays where the first step left it.
  Step(90);
  EXPECT_NEAR(thing.Position().x, 10, 1e-4f);
  EXPECT_NEAR(thing.Position().y, 5, 1e-4f);
  // A finished sequence is killed by default, and its handle turns false.
  EXPECT_FALSE(s);
}

TEST_F(Sequences, JoinedAndInsertedStepsRunAlongside) {
  SceneObject& thing = MakeObject();
  std::vector<std::string> calls;
  Sequence s = tween::NewSequence();
  // Join starts together with the step appended before it, and Insert at a fixed time. Neither
  // lengthens the row here, so the appended callback still comes at one second.
  s.Append(tween::LocalMoveX(thing, 2, 1).SetEase(Ease::Linear))
      .Join(tween::ScaleY(thing, 3, 1).SetEase(Ease::Linear))
      .Insert(0.25f, tween::LocalMoveZ(thing, 1, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { calls.push_back("middle"); })
      .AppendCallback([&] { calls.push_back("end"); });
  s.OnComplete([&] { calls.push_back("complete"); });
  // At 0.5 seconds x is halfway to 2, the scale halfway from 1 to 3, and z has run 0.25 of its 0.5
  // seconds.
  Step(30);
  EXPECT_NEAR(thing.LocalPosition().x, 1, 0.01f);
  EXPECT_NEAR(thing.LocalScale().y, 2, 0.01f);
  EXPECT_NEAR(thing.LocalPosition().z, 0.5f, 0.01f);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));
  Step(30);
  // A callback at the very end of the sequence still comes before the sequence's own OnComplete.
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end", "complete"}));
  EXPECT_EQ(thing.LocalPosition(), glm::vec3(2, 0, 1));
}

TEST_F(Sequences, PausingInsideItsOwnCallbackStopsTheRestOfThatUpdate) {
  SceneObject& thing = MakeObject();
  std::vector<std::string> calls;
  Sequence s = tween::NewSequence();
  s.Append(tween::LocalMoveX(thing, 1, 0.5f))
      .AppendCallback([&] {
        calls.push_back("hold");
        s.Pause();  // as a popup would, until it closes
      })
      .Append(tween::LocalMoveY(thing, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("end"); });
  // One long update reaches past everything, but stops at the pause.
  Tweens::Get().Update(5, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"hold"}));
  EXPECT_EQ(thing.LocalPosition(), glm::vec3(1, 0, 0));
  // The time stands at the callback's place, not at 5: the remaining 4.5 seconds of that update
  // are dropped and do not reappear after Play.
  EXPECT_FLOAT_EQ(s.Elapsed(), 0.5f);
  // Paused, so even a long update moves nothing.
  Tweens::Get().Update(5, 5);
  EXPECT_EQ(thing.LocalPosition().y, 0);
  s.Play();
  Tweens::Get().Update(0.25f, 0.25f);
  EXPECT_NEAR(thing.LocalPosition().y, 0.5f, 1e-5f);
  Tweens::Get().Update(0.25f, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"hold", "end"}));
  EXPECT_FALSE(s);
}

TEST_F(Sequences, CompleteAndLoopsReplayEveryStep) {
  SceneObject& thing = MakeObject();
  int callbacks = 0;
  Sequence s = tween::NewSequence();
  s.Append(tween::LocalMoveX(thing, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; })
      .Append(tween::ScaleX(thing, 0, 0.5f).SetEase(Ease::Linear));
  // Without auto-kill the handle survives the end, which IsComplete and Restart below depend on.
  s.SetLoops(2).SetAutoKill(false);
  // 1.25 seconds is 0.25 into the second loop of one second: x is halfway again, and the scale,
  // whose step has not begun in this loop, is back at 1.
  Step(75);  // into the second loop: the steps start over from their first start values
  EXPECT_NEAR(thing.LocalPosition().x, 0.5f, 0.01f);
  EXPECT_EQ(thing.LocalScale().x, 1);
  EXPECT_EQ(callbacks, 1);
  // Completing jumps to the end of the last loop but still passes the callback on the way, hence
  // the second call.
  s.Complete();
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(thing.LocalPosition().x, 1);
  EXPECT_EQ(thing.LocalScale().x, 0);
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  // Restart puts both objects' values back at once, including that of the later step, before any
  // update has run.
  EXPECT_EQ(thing.LocalPosition().x, 0);
  EXPECT_EQ(thing.LocalScale().x, 1);
}

TEST_F(Sequences, AStepWhoseObjectDiedIsSkipped) {
  SceneObject& doomed = MakeObject("Doomed");
  SceneObject& thing = MakeObject();
  bool ended = false;
  Sequence s = tween::NewSequence();
  s.Append(tween::MoveX(doomed, 1, 0.5f)).Append(tween::MoveX(thing, 1, 0.5f)).AppendCallback([&] { ended = true; });
  // Destroyed before the sequence has run at all. The dead step must not end the sequence or hold
  // up the steps after it.
  doomed.Destroy();
  // The two steps last one second, 60 frames; the extra frame absorbs rounding.
  Step(61);
  EXPECT_TRUE(ended);
  EXPECT_EQ(thing.Position().x, 1);
}

}  // namespace

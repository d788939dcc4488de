/*
 * Sends a batch of star copies along a curve to an icon and credits the match's stars to the level
 * as they land. AnimateStar fills a Flight and starts the Fly routine, which launches copies at
 * intervals; each finished path calls Arrive, which adds a share and deactivates the copy. An
 * inactive copy is a free one, so that flag is the pool's only bookkeeping. The level run stored
 * in the Flight keeps late arrivals from changing a newer level.
 */
#include "game/level/effects/ui_object_flying_animation.h"

#include <algorithm>

#include "engine/core/wait.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"

namespace game {

namespace {

struct StarTuning {
  int maxStarAnimAmount = 20;
  float starAnimSpeed = 0.5f;
  float starAnimSpace = 0.05f;
};

// Without a config the defaults of StarTuning apply.
StarTuning Tuning() {
  const GameConfig* config = GameConfig::Ins();
  if (!config) return {};
  return {config->maxStarAnimAmount, config->starAnimSpeed, config->starAnimSpace};
}

}  // namespace

void UIObjectFlyingAnimation::Reflect(engine::TypeInfo<UIObjectFlyingAnimation>& type) {
  type.Base<engine::Component>()
      .Field("objectTemplate", &UIObjectFlyingAnimation::objectTemplate)
      .Field("container", &UIObjectFlyingAnimation::container)
      .Field("targetIcon", &UIObjectFlyingAnimation::targetIcon)
      .Field("curvePoint", &UIObjectFlyingAnimation::curvePoint)
      .Method("AnimateStar", &UIObjectFlyingAnimation::AnimateStar);
}

void UIObjectFlyingAnimation::Start() { MakeCopies(amountToPool); }

void UIObjectFlyingAnimation::MakeCopies(int count) {
  if (!objectTemplate) return;
  engine::SceneObject* parent = container ? container.Get() : &Owner();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& copy = engine::scene::Clone(*objectTemplate, parent);
    copy.SetActive(false);
    pooledObjects.emplace_back(copy);
  }
}

int UIObjectFlyingAnimation::FreeCopies() const {
  return static_cast<int>(std::ranges::count_if(
      pooledObjects, [](const engine::Handle<engine::SceneObject>& copy) { return copy && !copy->ActiveSelf(); }));
}

// Does not reserve the copy: the caller has to activate it before asking again, or it gets the
// same one.
engine::SceneObject* UIObjectFlyingAnimation::FreeCopy() const {
  for (const engine::Handle<engine::SceneObject>& copy : pooledObjects) {
    if (copy && !copy->ActiveSelf()) return copy.Get();
  }
  return nullptr;
}

void UIObjectFlyingAnimation::AnimateStar(glm::vec3 start, glm::vec3 endPos, int starAmount) {
  const StarTuning tuning = Tuning();
  amount = starAmount;
  // The depth comes from the end point, so the start lies in the same plane as the target.
  startPos = {start.x, start.y, endPos.z};
  starAnimAmount = std::min(amount, tuning.maxStarAnimAmount);
  // Without a curve point the end position fills the middle slot as well, which keeps the path at
  // three points.
  pathArr = {startPos + glm::vec3(-0.5f, -0.5f, 0), curvePoint ? curvePoint->Position() : endPos, endPos};
  const int free = FreeCopies();
  if (free < amount) MakeCopies(amount - free);

  // Each flight counts on its own, so that flights in the air together each add exactly their stars.
  auto flight = std::make_shared<Flight>();
  flight->amount = amount;
  flight->starAnimAmount = starAnimAmount;
  flight->start = startPos;
  flight->path = pathArr;
  GameManager* manager = GameBroker::GetGameManager();
  flight->levelRun = manager ? manager->LevelRun() : 0;
  Fly(flight);
}

// The routine is suspended between launches, so it holds the Flight by shared pointer; the tween
// callbacks share it too.
engine::Routine UIObjectFlyingAnimation::Fly(std::shared_ptr<Flight> flight) {
  const StarTuning tuning = Tuning();
  // Guards the division when there is nothing to fly. 47 stars on 20 copies give 2 each with 7
  // left over, so the last arrival adds 9 and the sum is 19 * 2 + 9 = 47.
  if (flight->starAnimAmount > 0) {
    flight->starAdd = flight->amount / flight->starAnimAmount;
    flight->starRemain = flight->amount % flight->starAnimAmount;
  }
  flight->starAnimCount = 0;
  engine::Handle<UIObjectFlyingAnimation> self(*this);
  for (int i = 0; i < flight->starAnimAmount; ++i) {
    engine::SceneObject* copy = FreeCopy();
    if (!copy) {
      // Another flight holds every copy: the pool grows rather than the stars being lost.
      MakeCopies(1);
      copy = FreeCopy();
    }
    if (copy) {
      copy->SetPosition(flight->start);
      copy->SetLocalScale(glm::vec3(1));
      // Activation also takes the copy out of the free ones, so the next round finds another.
      copy->SetActive(true);
      engine::Handle<engine::SceneObject> star(*copy);
      engine::tween::Scale(star, 0.6f, tuning.starAnimSpeed);
      engine::tween::MovePath(star, flight->path, tuning.starAnimSpeed, engine::PathType::CatmullRom, 10)
          .OnComplete([self, star, flight] {
            if (self && star) self->Arrive(*star, *flight);
          });
    }
    co_await engine::Seconds(tuning.starAnimSpace);
  }
  // Runs once per flight, even one without stars, since whoever waits on waitForAnim needs the
  // count to go down. It holds only the Flight, so it does not depend on this component still
  // existing.
  engine::tween::DelayedCall(tuning.starAnimSpeed, [flight] {
    GameManager* manager = GameBroker::GetGameManager();
    // A flight of an earlier level does not count against this one.
    if (manager && manager->LevelRun() == flight->levelRun && manager->waitForAnim > 0) --manager->waitForAnim;
  }).InRealTime();
}

void UIObjectFlyingAnimation::Arrive(engine::SceneObject& copy, Flight& flight) {
  if (targetIcon) {
    engine::Sequence bump = engine::tween::NewSequence();
    bump.Append(engine::tween::Scale(targetIcon, 1.1f, 0.1f));
    bump.Append(engine::tween::Scale(targetIcon, 1.f, 0.1f));
    bump.SetTarget(*targetIcon);
  }
  // The counter is raised further down, so the arrival in progress is not yet in it and needs the
  // + 1.
  const bool last = flight.starAnimAmount == flight.starAnimCount + 1;
  GameManager* manager = GameBroker::GetGameManager();
  // A star from an earlier level still bumps the icon and notifies, but adds nothing to the score.
  if (manager && manager->LevelRun() == flight.levelRun) {
    manager->star += flight.starAdd + (last ? flight.starRemain : 0);
  }
  ++flight.starAnimCount;
  GameBroker::Notify({"StarAnimEnd"});
  // Hands the copy back to the pool, as FreeCopy looks for inactive objects.
  copy.SetActive(false);
}

}  // namespace game

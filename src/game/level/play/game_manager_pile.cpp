/*
 * Drops the built items through the pipe and finds random places for items in the basket.
 * PipeSpawnTile() builds one sequence that brings the pipe in, spins it while a counter releases
 * the items in list order, calls Play() and sends the pipe back. DropItem() moves each item out of
 * the mouth by tween and then hands it to physics, while StretchSpawnSound() fits one sound to the
 * length of the drop. The sequence is kept in dropSequence_, through which a new entry cancels it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace game {

void GameManager::PipeSpawnTile() {
  if (!pipe) {
    Play();
    return;
  }
  const int n = static_cast<int>(items.size());
  // 95 items take 2.4 seconds, and 0.4 / 0.2 gives 2 repeats, which float rounding could otherwise
  // cut to 1. With fewer than 75 items the drop is under 2 seconds and repeats nothing.
  const float dropSeconds = 0.5f + 0.02f * static_cast<float>(n);
  // A little slack, so that a drop of exactly 2.5 s counts its two repeats.
  repeatLoops_ = dropSeconds < 2 ? 0 : static_cast<int>((dropSeconds - 2) / 0.2f + 1e-4f);
  droppedCount_ = 0;
  soundFaded_ = false;
  // The approach tween overwrites the y scale with 5, so the value is kept for the way back.
  pipeScaleY_ = pipe->LocalScale().y;
  engine::Handle<engine::SceneObject> pipeHandle = pipe;
  engine::Handle<GameManager> self(*this);

  engine::Sequence sequence = engine::tween::NewSequence();
  sequence.AppendInterval(0.5f);
  sequence.Append(engine::tween::LocalMoveZ(pipeHandle, 7.5f, 0.5f));
  sequence.Join(engine::tween::Scale(pipeHandle, glm::vec3(5, 5, 3), 0.5f));
  sequence.AppendInterval(0.5f);
  sequence.AppendCallback([self, dropSeconds] {
    if (!self) return;
    if (SoundManager* sound = SoundManager::Ins())
      self->spawnSound_ = sound->PlaySoundSfxReturn(SFXDefine::kMagicAppear);
    if (self->pipeEffect) {
      self->pipeEffect->duration = dropSeconds + 0.5f;
      self->pipeEffect->Play();
    }
  });
  // Turning the child leaves the pipe's own rotation alone, which DropItem() copies to the items.
  // A pipe without children has to turn itself.
  engine::Handle<engine::SceneObject> spinner =
      pipe->ChildCount() > 0 ? engine::Handle<engine::SceneObject>(pipe->Child(0)) : pipeHandle;
  // The spin makes one turn per second: a drop of 2.5 seconds turns 3.5 times, 1260 degrees, in
  // 3.5 seconds.
  sequence.Append(engine::tween::LocalRotate(spinner, glm::vec3(0, (dropSeconds + 1) * 360, 0), dropSeconds + 1,
                                             engine::RotateMode::Beyond360)
                      .SetRelative());
  sequence.Join(engine::tween::Float(
      [self, n, dropSeconds](float counter) {
        if (!self || !self->pipe) return;
        // The counter can pass several whole numbers in one frame, so the loop catches up instead
        // of releasing one item per frame. Item 0 falls as soon as the counter is above 0.
        while (self->droppedCount_ < n && counter > static_cast<float>(self->droppedCount_)) {
          self->DropItem(self->droppedCount_++, *self->pipe);
        }
        self->StretchSpawnSound(dropSeconds);
      },
      0, static_cast<float>(n), dropSeconds));
  // The spin outlasts the counter by a second, so with this pause Play() comes 1.5 seconds after
  // the counter ends, giving the last items time to fall, and before the pipe withdraws.
  sequence.AppendInterval(0.5f);
  sequence.AppendCallback([self] {
    if (self) self->Play();
  });
  sequence.Append(engine::tween::LocalMoveZ(pipeHandle, 16, 0.5f));
  sequence.Join(engine::tween::Scale(pipeHandle, glm::vec3(7, pipeScaleY_, 5), 0.5f));
  sequence.AppendCallback([self] {
    if (!self) return;
    if (self->spawnSound_) self->spawnSound_.Stop();
    self->spawnSound_ = {};
  });
  sequence.SetTarget(*this);
  dropSequence_ = sequence;
}

void GameManager::DropItem(int index, engine::SceneObject& pipeObject) {
  // The count was fixed when the sequence was built, so the index is checked against the list as
  // it is now.
  if (index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(index)]) return;
  ItemController& item = *items[static_cast<std::size_t>(index)];
  engine::SceneObject& object = item.Owner();
  const glm::vec3 mouth = pipeObject.Position();
  const glm::vec3 up = pipeObject.Up();
  object.SetPosition(mouth - 2.5f * up);
  object.SetRotation(pipeObject.Rotation());
  const float sideX = engine::random::Range(-10.f, 10.f);
  const float sideZ = engine::random::Range(-5.f, 5.f);
  glm::vec3 side(sideX, 0, sideZ);
  // Normalizing a zero vector would give NaN, so a zero roll simply means no sideways drift.
  side = glm::length(side) > 0 ? glm::normalize(side) : glm::vec3(0);
  glm::vec3 direction = glm::normalize(up + 0.2f * side);
  // Items leave against this direction, so mixing in world up makes them fall more steeply than
  // the pipe is tilted.
  direction = glm::normalize(direction + 0.5f * glm::vec3(0, 1, 0));
  engine::Handle<ItemController> handle(item);
  item.moveTween = engine::tween::Move(engine::Handle<engine::SceneObject>(object), mouth - 7.5f * direction, 0.2f)
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([handle, direction] {
                         if (!handle) return;
                         handle->moveTween.Reset();
                         handle->Play();
                         // The push continues roughly along the tween's path, so the item does not
                         // stop in the air when physics takes over.
                         if (handle->rigid) handle->rigid->AddVelocityChange(-15.f * direction);
                       });
}

void GameManager::StretchSpawnSound(float dropSeconds) {
  if (!spawnSound_ || !spawnSound_.IsPlaying()) return;
  const double played = spawnSound_.Position();
  if (dropSeconds <= 1.8f) {
    // A drop of 1.5 seconds starts the fade once 1 second has played; soundFaded_ keeps later
    // frames from starting it again.
    if (soundFaded_ || played < dropSeconds - 0.5f) return;
    soundFaded_ = true;
    MixerController* mixer = MixerController::Ins();
    if (!mixer) return;
    // The switch rule gives the effects their volume back: on level, or off while the player has them off.
    engine::Handle<MixerController> handle(*mixer);
    mixer->FadeVolume(MixerController::kSfxVolume, mixer->soundOff, 2.6f).OnComplete([handle] {
      if (handle) handle->SetGameSound();
    });
    return;
  }
  if (repeatLoops_ > 0 && played >= 0.8) {
    // Each jump from 0.8 back to 0.6 adds about 0.2 seconds of sound, the same step by which
    // PipeSpawnTile() counted the repeats. A drop between 1.8 and 2 seconds has none and plays
    // through unchanged.
    spawnSound_.SetPosition(0.6);
    --repeatLoops_;
  }
}

// The place is chosen in the basket frame's local space, then taken through world space into that
// of itemContainer. Without a frame, or without a container, the matching step is skipped and
// world coordinates are used.
glm::vec3 GameManager::GetRandomItemPosition(bool returnToPool) {
  engine::SceneObject* frame = nullptr;
  if (basketContainer) frame = basketContainer->ChildCount() > 0 ? &basketContainer->Child(0) : basketContainer.Get();
  float unit = levelConfig ? levelConfig->objectScale : 0.8f;
  int total = 0;
  if (levelConfig) {
    for (const auto& detail : levelConfig->levelDetails) {
      if (detail) total += detail->amount;
    }
  }
  auto localOf = [frame](const engine::Handle<engine::SceneObject>& edge) {
    if (!edge) return glm::vec3(0);
    return frame ? frame->InverseTransformPoint(edge->Position()) : edge->Position();
  };
  BasketSetEdge* edges = BasketSetEdge::Ins();
  const glm::vec3 left = edges ? localOf(edges->leftEdge) : glm::vec3(0);
  const glm::vec3 right = edges ? localOf(edges->rightEdge) : glm::vec3(0);
  const glm::vec3 top = edges ? localOf(edges->topEdge) : glm::vec3(0);
  const glm::vec3 bottom = edges ? localOf(edges->botEdge) : glm::vec3(0);
  // The edges are drawn in by one item scale on each side, so that an item does not start inside a
  // wall.
  const float x = engine::random::Range(left.x + unit, right.x - unit);
  const float z = engine::random::Range(bottom.z + unit, top.z - unit);
  float y = 0;
  if (returnToPool) {
    float highest = 0;
    bool any = false;
    for (const engine::Handle<ItemController>& item : items) {
      // Items whose mesh is missing or disabled do not count towards the height of the pile.
      if (!item || !item->mesh || !item->mesh->Enabled()) continue;
      const glm::vec3 at = item->Owner().Position();
      const float height = frame ? frame->InverseTransformPoint(at).y : at.y;
      highest = any ? std::max(highest, height) : height;
      any = true;
    }
    y = engine::random::Range(highest, highest + unit);
  } else {
    // The range grows with the record's total amount, not with the items still in play: 100 items
    // at scale 0.8 give heights from 0.8 to 0.8 * (4 + 3) = 5.6.
    y = engine::random::Range(unit, unit * (static_cast<float>(total) / 25.f + 3.f));
  }
  const glm::vec3 world = frame ? frame->TransformPoint({x, y, z}) : glm::vec3(x, y, z);
  return itemContainer ? itemContainer->InverseTransformPoint(world) : world;
}

}  // namespace game

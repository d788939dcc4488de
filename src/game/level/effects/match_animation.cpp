/*
 * Animates a matched triple in two stages: the outer items step apart and then move to the meeting
 * point, after which every item is stretched and shrunk to nothing. The stages are linked only by
 * time, as the squash waits for the sum of the two move durations instead of for the moves
 * themselves. Changing a duration therefore shifts both the squash and TotalDuration.
 */
#include "game/level/effects/match_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/play/item_controller.h"

namespace game {

void MatchAnimation::Reflect(engine::TypeInfo<MatchAnimation>& type) {
  type.Base<engine::Component>()
      .Field("moveOutDuration", &MatchAnimation::moveOutDuration)
      .Field("moveInDuration", &MatchAnimation::moveInDuration)
      .Field("scaleOutDurationY", &MatchAnimation::scaleOutDurationY)
      .Field("scaleOutDurationX", &MatchAnimation::scaleOutDurationX)
      .Field("scaleInDuration", &MatchAnimation::scaleInDuration)
      .Field("scaleSize", &MatchAnimation::scaleSize);
}

// With the default values this is 0.2 + 0.2 + 0.1 + 0.02 + 0.05 = 0.57.
float MatchAnimation::TotalDuration() const {
  return moveOutDuration + moveInDuration + scaleInDuration + scaleOutDurationY + scaleOutDurationX;
}

void MatchAnimation::AnimateMatch(const std::vector<engine::Handle<ItemController>>& items, glm::vec3 pos) {
  auto stepAsideThenIn = [this, pos](const engine::Handle<ItemController>& item, float aside) {
    if (!item) return;
    engine::Handle<engine::SceneObject> object(item->Owner());
    // Copied so that the completion callback needs nothing from this component, which may be gone
    // by then.
    const float in = moveInDuration;
    engine::tween::Move(object, object->Position() + glm::vec3(aside, 0, 0), moveOutDuration)
        .OnComplete([object, pos, in] { engine::tween::Move(object, pos, in); });
  };
  if (!items.empty()) stepAsideThenIn(items[0], -0.5f);
  // Only the first and third items are moved; the middle one stays where it is and just joins the
  // squash.
  if (items.size() > 2) stepAsideThenIn(items[2], 0.5f);
  for (const engine::Handle<ItemController>& item : items) {
    if (!item) continue;
    engine::Handle<engine::SceneObject> object(item->Owner());
    const float size = scaleSize;
    const float stretchZ = scaleOutDurationY;
    const float stretchX = scaleOutDurationX;
    const float collapse = scaleInDuration;
    // Tied to the item, so that a level reusing it stops the squash.
    engine::tween::DelayedCall(moveOutDuration + moveInDuration,
                               [object, size, stretchZ, stretchX, collapse] {
                                 // Built when the delay ends, so the three scale steps run one
                                 // after another from that moment: with the defaults they start at
                                 // 0.4.
                                 engine::Sequence squash = engine::tween::NewSequence();
                                 squash.Append(engine::tween::ScaleZ(object, size, stretchZ));
                                 squash.Append(engine::tween::ScaleX(object, size, stretchX));
                                 squash.Append(engine::tween::Scale(object, 0.f, collapse));
                                 // The item can be destroyed during the delay, so the handle is
                                 // checked before it is dereferenced.
                                 if (object) squash.SetTarget(*object);
                               })
        .InRealTime()
        .SetTarget(item->Owner());
  }
}

}  // namespace game

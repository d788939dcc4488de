#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class ItemController;

// Pulls a completed triple together in the tray and squashes it away.
class MatchAnimation : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<MatchAnimation>& type);

  void AnimateMatch(const std::vector<engine::Handle<ItemController>>& items, glm::vec3 pos);
  // The five durations: what the level waits before it removes the triple.
  float TotalDuration() const;

  float moveOutDuration = 0.2f;
  float moveInDuration = 0.2f;
  float scaleOutDurationY = 0.02f;
  float scaleOutDurationX = 0.05f;
  float scaleInDuration = 0.1f;
  float scaleSize = 1.5f;
};

}  // namespace game

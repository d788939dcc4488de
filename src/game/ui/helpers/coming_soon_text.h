#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/text.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace game {

// A "coming soon" label that floats up from its parent, grows a little and fades, then hides itself until it is
// shown again.
class ComingSoonText : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ComingSoonText>& type);

  void OnEnable() override;
  void SetTextActive();

  engine::Handle<engine::Text> text;
  float timeToMove = 1;
  float timeToFadeOut = 0.5f;
  float timeToScale = 0.3f;
  glm::vec3 vectorMove{0, 60, 0};

 private:
  engine::Sequence sequence_;
};

}  // namespace game

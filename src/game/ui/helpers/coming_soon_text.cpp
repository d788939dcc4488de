/*
 * Plays the label's float and fade each time the component is enabled. SetTextActive merely
 * activates the owner; OnEnable resets the label, runs the sequence and deactivates the owner at
 * the end, which lets the next activation start over.
 */
#include "game/ui/helpers/coming_soon_text.h"

#include "engine/tween/object_alpha.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void ComingSoonText::Reflect(engine::TypeInfo<ComingSoonText>& type) {
  type.Base<engine::Component>()
      .Field("text", &ComingSoonText::text)
      .Field("timeToMove", &ComingSoonText::timeToMove)
      .Field("timeToFadeOut", &ComingSoonText::timeToFadeOut)
      .Field("timeToScale", &ComingSoonText::timeToScale)
      .Field("vectorMove", &ComingSoonText::vectorMove)
      .Method("SetTextActive", &ComingSoonText::SetTextActive);
}

void ComingSoonText::OnEnable() {
  engine::Text* label = text.Get();
  if (!label) return;
  engine::SceneObject& object = label->Owner();
  // Starting from the parent undoes the last run's move; otherwise each showing would begin
  // vectorMove further on.
  glm::vec3 start = object.Parent() ? object.Parent()->Position() : object.Position();
  object.SetPosition(start);
  object.SetLocalScale(glm::vec3(1));
  engine::SetObjectAlpha(object, 1);
  sequence_.Kill();
  engine::Handle<engine::SceneObject> self(Owner());
  sequence_ = engine::tween::NewSequence();
  // The scale runs beside the move and the fade follows it: with the defaults, 1 + 0.5 = 1.5
  // seconds in all.
  sequence_.Append(engine::tween::Move(object, start + vectorMove, timeToMove))
      .Join(engine::tween::Scale(object, 1.2f, timeToScale))
      .Append(engine::tween::Fade(object, 0, timeToFadeOut))
      .OnComplete([self] {
        if (engine::SceneObject* shown = self.Get()) shown->SetActive(false);
      });
}

void ComingSoonText::SetTextActive() { Owner().SetActive(true); }

}  // namespace game

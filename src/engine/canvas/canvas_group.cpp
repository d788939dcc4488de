/*
 * Works out what the canvas groups say for one object by climbing from it to the root. The three
 * queries share VisitGroups and differ only in how they combine the groups; with no group at all
 * they give 1, true and true.
 */
#include "engine/canvas/canvas_group.h"

namespace engine {
namespace {

// Calls visit with every enabled group from the object upwards, until one ignores its parents.
template <typename Visit>
void VisitGroups(const SceneObject& object, Visit visit) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      // A disabled group is passed over entirely, so its ignoreParentGroups does not stop the
      // climb.
      if (!group->Enabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}

}  // namespace

void CanvasGroup::Reflect(TypeInfo<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float GroupAlpha(const SceneObject& object) {
  float alpha = 1;
  // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 when the lower one ignores its parents.
  VisitGroups(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool GroupInteractable(const SceneObject& object) {
  bool interactable = true;
  VisitGroups(object, [&interactable](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

bool GroupBlocksRaycasts(const SceneObject& object) {
  bool blocks = true;
  VisitGroups(object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  return blocks;
}

}  // namespace engine

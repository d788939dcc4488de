#include "framework/ui/progress/ui_unlock_contents.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UIUnlockContents::Reflect(engine::TypeInfo<UIUnlockContents>& type) { type.Base<engine::Component>(); }

void UIUnlockContents::SetData(const ContentList& list) { container_.SetList(&Owner(), ContentList(list)); }

const std::vector<engine::Handle<UIUnlockContent>>& UIUnlockContents::UnlockContents() {
  if (!gathered_) {
    gathered_ = true;
    for (UIUnlockContent* item : Owner().GetComponentsInChildren<UIUnlockContent>(true)) {
      unlockContents_.emplace_back(item);
    }
  }
  return unlockContents_;
}

}  // namespace orvix

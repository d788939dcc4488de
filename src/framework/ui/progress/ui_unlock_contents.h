#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/unlock/unlock_content_detail.h"
#include "framework/ui/lists/ui_list_container.h"
#include "framework/ui/progress/ui_unlock_content.h"

namespace orvix {

// The contents a step unlocks, one item widget each, bound under this object.
class UIUnlockContents : public engine::Component {
 public:
  using ContentList = std::vector<std::shared_ptr<UnlockContentDetail>>;

  static void Reflect(engine::TypeInfo<UIUnlockContents>& type);

  void SetData(const ContentList& list);
  // Every item widget below this object, inactive ones too, gathered on first need.
  const std::vector<engine::Handle<UIUnlockContent>>& UnlockContents();

 private:
  UIListContainer<std::shared_ptr<UnlockContentDetail>, UIUnlockContent> container_;
  std::vector<engine::Handle<UIUnlockContent>> unlockContents_;
  bool gathered_ = false;
};

}  // namespace orvix

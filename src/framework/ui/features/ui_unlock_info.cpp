/*
 * Finds an unlock condition by id and writes its name, framed by prefix and suffix, into a label.
 * The last condition found is kept, so a repeated id skips the lookup but still rewrites the
 * label.
 */
#include "framework/ui/features/ui_unlock_info.h"

#include "engine/core/log.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/foundation/text/string_ext.h"

namespace orvix {

void UIUnlockInfo::Reflect(engine::TypeInfo<UIUnlockInfo>& type) {
  type.Field("target", &UIUnlockInfo::target)
      .Field("prefix", &UIUnlockInfo::prefix)
      .Field("suffix", &UIUnlockInfo::suffix)
      .Method("SetUnlockId", &UIUnlockInfo::SetUnlockId);
}

void UIUnlockInfo::SetUnlockId(int unlockConditionId) {
  if (!condition_ || condition_->id != unlockConditionId) {
    UnlockContentAsset* asset = UnlockContentAsset::Ins();
    // A missing asset is treated like an unknown id and ends in the same logged error.
    std::shared_ptr<UnlockConditionDetail> found = asset ? asset->FindCondition(unlockConditionId) : nullptr;
    if (!found) {
      engine::LogError("No unlock condition has the id {}", unlockConditionId);
      return;
    }
    condition_ = found;
  }
  if (!target) return;
  target->SetText(StringExt::ToLocalized(prefix, false) + condition_->name + StringExt::ToLocalized(suffix, false));
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/scene/template_name.h"
#include "framework/data/base_data.h"
#include "framework/data/schema/property_definitions.h"
#include "framework/data/unlock/unlock_condition_detail.h"

namespace orvix {

enum class UnlockContentType : std::int32_t { None = -1, Item = 0, Feature = 1 };

// An item or a feature that opens under a condition, with what to show for it. Its picture, template and name
// come from the item record (Item) or the feature (any other kind) unless the designer set a picture.
class UnlockContentDetail : public BaseData {
 public:
  static constexpr const char* kNoCondition = "No Condition";

  static void Reflect(engine::TypeInfo<UnlockContentDetail>& type);

  UnlockContentDetail() = default;
  explicit UnlockContentDetail(std::string name) : BaseData(std::move(name)) {}

  // Found by conditionId and kept. Writing replaces the kept condition only; conditionId stays.
  std::shared_ptr<UnlockConditionDetail> UnlockCondition() const;
  void SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> condition) { _unlockCondition = std::move(condition); }
  std::string UnlockConditionName() const;
  std::string UnlockConditionDisplayName() const;

  // A miss is looked up again on the next read.
  engine::SpriteName Icon() const;
  // For an item, the template its kind shows items with: the item's own widget is an instance of it, and a widget
  // that shows the content makes its own from the name.
  engine::TemplateName Template() const;
  // Kept even when empty: a missing record gives the empty text from then on.
  std::string DisplayName() const;

  UnlockContentType type = UnlockContentType::Item;
  engine::SpriteName icon;
  std::int32_t conditionId = -1;
  std::int32_t itemDefinitionId = -1;
  // The item id (Item) or the feature id.
  std::int32_t contentId = -1;

 private:
  mutable std::shared_ptr<UnlockConditionDetail> _unlockCondition;
  mutable engine::SpriteName _icon;
  mutable engine::TemplateName _template;
  mutable std::optional<std::string> _displayName;
};

}  // namespace orvix

// The content's "type" member is its kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::UnlockContentDetail>>
    : orvix::PlainSharedRecordCodec<orvix::UnlockContentDetail> {};

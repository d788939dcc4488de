/*
 * Looks up what unlock conditions and contents refer to by id when a getter is called. A content
 * finds its condition through UnlockContentAsset, and its picture, template and name through the
 * item or feature records; a condition compares the player's stat with its threshold. Lookup
 * results are kept in mutable members, so the const getters write to the object and later calls
 * can answer from it.
 */
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/unlock/unlock_condition_detail.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/data/unlock/unlock_content_detail.h"
#include "framework/data/unlock/user_stat_source.h"

namespace orvix {
namespace {

std::shared_ptr<ItemDetail> ItemRecord(int itemId) {
  ItemAsset* items = ItemAsset::Ins();
  return items ? items->Find(itemId) : nullptr;
}

std::shared_ptr<FeatureConfig> FeatureRecord(int featureId) {
  GameDefinitionAsset* game = GameDefinitionAsset::Ins();
  return game ? game->FindFeature(featureId) : nullptr;
}

}  // namespace

void UnlockConditionDetail::Reflect(engine::TypeInfo<UnlockConditionDetail>& type) {
  type.Base<BaseData>()
      .Field("displayName", &UnlockConditionDetail::displayName)
      .Field("groupId", &UnlockConditionDetail::groupId)
      .Field("statId", &UnlockConditionDetail::statId)
      .Field("requireValue", &UnlockConditionDetail::requireValue);
}

// The threshold itself counts as met. A Float stat is truncated first: against a requireValue of
// 3, 2.9 reads as 2 and fails, while 3.0 passes.
bool UnlockConditionDetail::Satify() const { return UserStat(statId).AsInt() >= requireValue; }

void UnlockConditionGroup::Reflect(engine::TypeInfo<UnlockConditionGroup>& type) {
  type.Base<BaseData>().Field("statId", &UnlockConditionGroup::statId);
}

UnlockConditionGroup::UnlockConditionGroup(const orvix::StatDefinition& stat) : statId(stat.id) {
  id = stat.id;
  name = stat.name;
}

std::shared_ptr<orvix::StatDefinition> UnlockConditionGroup::StatDefinition() const {
  // A null is not remembered, so a call made before the asset exists is followed by a new lookup
  // next time.
  if (!_stat) {
    if (UserPropertyAsset* properties = UserPropertyAsset::Ins()) _stat = properties->FindStat(statId);
  }
  return _stat;
}

void UnlockContentDetail::Reflect(engine::TypeInfo<UnlockContentDetail>& type) {
  type.Base<BaseData>()
      .Field("type", &UnlockContentDetail::type)
      .Field("icon", &UnlockContentDetail::icon)
      .Field("conditionId", &UnlockContentDetail::conditionId)
      .Field("itemDefinitionId", &UnlockContentDetail::itemDefinitionId)
      .Field("contentId", &UnlockContentDetail::contentId);
}

std::shared_ptr<UnlockConditionDetail> UnlockContentDetail::UnlockCondition() const {
  // -1 means no condition. Once one is kept, changing conditionId has no effect here until
  // SetUnlockCondition(nullptr) drops it.
  if (!_unlockCondition && conditionId != -1) {
    if (UnlockContentAsset* asset = UnlockContentAsset::Ins()) _unlockCondition = asset->FindCondition(conditionId);
  }
  return _unlockCondition;
}

std::string UnlockContentDetail::UnlockConditionName() const {
  std::shared_ptr<UnlockConditionDetail> condition = UnlockCondition();
  return condition ? condition->name : kNoCondition;
}

std::string UnlockContentDetail::UnlockConditionDisplayName() const {
  std::shared_ptr<UnlockConditionDetail> condition = UnlockCondition();
  return condition ? condition->displayName : kNoCondition;
}

engine::SpriteName UnlockContentDetail::Icon() const {
  // A designer's picture is returned without touching _icon, so clearing it later brings the
  // record's picture back.
  if (!icon.name.empty()) return icon;
  if (_icon.name.empty()) {
    // The key is contentId, not itemDefinitionId; a content of kind None takes the feature branch
    // too.
    if (type == UnlockContentType::Item) {
      if (auto item = ItemRecord(contentId)) _icon = item->icon;
    } else if (auto feature = FeatureRecord(contentId)) {
      _icon = feature->icon;
    }
  }
  return _icon;
}

engine::TemplateName UnlockContentDetail::Template() const {
  if (_template.name.empty()) {
    if (type == UnlockContentType::Item) {
      if (auto item = ItemRecord(contentId)) {
        // Item, then its definition, then uiTemplate: a null at either step leaves _template
        // empty, and the next call starts over.
        if (auto kind = item->Definition()) _template = kind->uiTemplate;
      }
    } else if (auto feature = FeatureRecord(contentId)) {
      _template = feature->uiTemplate;
    }
  }
  return _template;
}

std::string UnlockContentDetail::DisplayName() const {
  // The optional tells "not asked yet" from "asked and empty", which the empty-name tests in Icon
  // and Template cannot.
  if (!_displayName) {
    if (type == UnlockContentType::Item) {
      auto item = ItemRecord(contentId);
      _displayName = item ? item->displayName : std::string();
    } else {
      auto feature = FeatureRecord(contentId);
      _displayName = feature ? feature->displayName : std::string();
    }
  }
  return *_displayName;
}

}  // namespace orvix

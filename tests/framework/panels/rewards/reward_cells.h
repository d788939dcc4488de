/*
 * Gives the reward and shop tests their shared props: JSON templates for a reward cell, a reward
 * node and a sticker widget, an item asset, and builders for three kinds of reward. The pieces are
 * tied together by strings. A test has to write a template under the path that other JSON names,
 * and register StickerWidget under that very type name, before it creates or binds a cell. Item
 * 3201 then leads through definition 3002 to the test/sticker widget, while item 3101 has no
 * widget and is shown by its icon.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "framework/data/items/ui_item_detail.h"
#include "framework/data/rewards/reward_records.h"
#include "framework/foundation/values/range.h"

namespace rewards_test {

// A reward cell with every part: icon, widget holder, name, amount and info button.
inline constexpr const char* kRewardCell = R"({"name": "Cell", "components": [
  {"type": "RectTransform", "sizeDelta": [120, 140]},
  {"type": "UIReward", "icon": "Icon", "instanceContainer": "Instance", "nameText": "Name", "amountText": "Amount",
   "infoButton": "Info"}],
 "children": [
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Instance", "components": [{"type": "RectTransform"}]},
  {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";

// A reward node named `name` with its component `type` (UIBaseRewardNode or a kind of it): the three state
// pictures, a claim button and a reward list of one cell (the template test/reward_cell).
inline std::string RewardNode(const std::string& name, const std::string& type) {
  // Both arguments are pasted into the JSON unescaped, so neither may hold a quote or a backslash.
  // Field values such as Claim are child names and must match the children listed below them.
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
    {"type": ")" +
         type + R"(", "reward": "Rewards", "claimNode": "Claim", "lockedNode": "Locked",
     "claimedNode": "Claimed", "claimButton": "Button"}],
   "children": [
    {"name": "Rewards", "components": [{"type": "RectTransform"}, {"type": "UIRewardDetail"}],
     "children": [{"template": "test/reward_cell"}]},
    {"name": "Claim", "components": [{"type": "RectTransform"}]},
    {"name": "Locked", "components": [{"type": "RectTransform"}]},
    {"name": "Claimed", "components": [{"type": "RectTransform"}]},
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";
}

// The widget the sticker items show in reward cells, and an item asset whose sticker kind has it.
class StickerWidget : public orvix::UIItemDetail {
 public:
  static void Reflect(engine::TypeInfo<StickerWidget>&) {}
  void SetItemDetail(std::shared_ptr<orvix::ItemDetail>) override {}
};

// The offset of 40, 40 lets a test tell whether a cell moved its copy to the origin.
inline constexpr const char* kStickerWidget = R"({"name": "Sticker", "components": [
  {"type": "RectTransform", "sizeDelta": [90, 90], "anchoredPosition": [40, 40]}, {"type": "StickerWidget"}]})";

inline constexpr const char* kItemAsset = R"({
  "definitions": [{"id": 3001, "name": "Avatar"}, {"id": 3002, "name": "Sticker", "uiTemplate": "test/sticker"}],
  "items": [{"id": 3101, "name": "Panda", "definitionId": 3001, "displayName": "Panda", "icon": "avatar_panda"},
            {"id": 3201, "name": "Lemon", "definitionId": 3002, "displayName": "Lemon", "icon": "tile_lemon"}]})";

inline std::shared_ptr<orvix::CurrencyReward> CoinReward(int amount) {
  auto reward = std::make_shared<orvix::CurrencyReward>();
  reward->contentId = 1001;
  // Both ends of the range are the same, so the amount is fixed: CoinReward(250) spans 250 to 250.
  reward->amount = orvix::Range::By(static_cast<float>(amount), static_cast<float>(amount));
  return reward;
}

inline std::shared_ptr<orvix::ItemReward> ItemOf(int itemId, int amount, float probability = 1) {
  auto reward = std::make_shared<orvix::ItemReward>();
  reward->contentId = itemId;
  reward->amount = orvix::Range::By(static_cast<float>(amount), static_cast<float>(amount));
  // 1 means certain; with 0.25, an amount of 3 bound as a bare reward reads 0 ~ 3.
  reward->probability = probability;
  return reward;
}

inline std::shared_ptr<orvix::StatReward> StatOf(int statId, int value, std::string name) {
  auto reward = std::make_shared<orvix::StatReward>();
  reward->contentId = statId;
  reward->value = value;
  reward->displayName = std::move(name);
  return reward;
}

// Neither lookup is checked, so the child must exist and carry a Text. A path such as
// Price/PriceText reaches a deeper child.
inline std::string TextOf(const engine::SceneObject& cell, const std::string& child) {
  return cell.Find(child)->GetComponent<engine::Text>()->GetText();
}

}  // namespace rewards_test

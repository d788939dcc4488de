/*
 * Holds one offer's state next to its definition and answers questions about it. The constructor
 * copies the stock and, for a random offer, draws its content once; later reads use that drawn id,
 * and -1 stands for no draw. Price, picture and template come from the definition and fall back to
 * defaults while none is bound. AddQuantity changes the stock and tells the listening shop through
 * OnUpdated.
 */
#include "framework/player/shops/shop_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/items/random_detail.h"

namespace orvix {
namespace {

std::shared_ptr<ItemDetail> FindItemRecord(int itemId) {
  ItemAsset* items = ItemAsset::Ins();
  std::shared_ptr<ItemDetail> item = items ? items->Find(itemId) : nullptr;
  if (!item) engine::LogWarning("Shop item: no item {} in the item catalogue", itemId);
  return item;
}

}  // namespace

void ShopItem::Reflect(engine::TypeInfo<ShopItem>& type) {
  type.Field("detailId", &ShopItem::detailId)
      .Field("quantity", &ShopItem::quantity)
      .Field("contentId", &ShopItem::contentId);
}

// detail must not be null. Members are initialised in the order of their declaration, and detail_
// comes last, so the pointer is moved away only after the other three have read it.
ShopItem::ShopItem(std::shared_ptr<ShopItemDetail> detail)
    : detailId(detail->id), quantity(detail->quantity), contentId(GetContentId(*detail)), detail_(std::move(detail)) {}

int ShopItem::GetContentId(const ShopItemDetail& detail) {
  if (detail.type != ShopItemType::Random) return -1;
  ItemAsset* items = ItemAsset::Ins();
  std::shared_ptr<RandomDetail> table = items ? items->FindRandomDetail(detail.contentId) : nullptr;
  if (!table) {
    engine::LogWarning("Shop item {}: no random table {}", detail.id, detail.contentId);
    return -1;
  }
  std::shared_ptr<RandomContentDetail> drawn = table->DoRandom();
  if (!drawn) {
    engine::LogWarning("Shop item {}: random table {} gave nothing", detail.id, detail.contentId);
    return -1;
  }
  return drawn->contentId;
}

int ShopItem::ContentId() const {
  // A drawn id wins: a random offer that drew 42 gives 42, while an item offer keeps -1 here and
  // gives its definition's id.
  if (contentId != -1 || !detail_) return contentId;
  return detail_->contentId;
}

int ShopItem::ContentValue() const { return detail_ ? detail_->contentValue : 0; }

PriceConfig ShopItem::Price() const { return detail_ ? detail_->price : PriceConfig{}; }

// An offer without a definition counts as having content, as its type is unknown.
bool ShopItem::HasContent() const { return !detail_ || detail_->type != ShopItemType::Random || contentId != -1; }

engine::SpriteName ShopItem::Icon() const {
  if (!detail_) return {};
  if (!detail_->icon.name.empty()) return detail_->icon;
  switch (detail_->type) {
    case ShopItemType::Currency: {
      GameDefinitionAsset* definitions = GameDefinitionAsset::Ins();
      std::shared_ptr<CurrencyDefinition> currency =
          definitions ? definitions->FindCurrency(detail_->contentId) : nullptr;
      if (currency) return currency->bigIcon;
      engine::LogWarning("Shop item {}: no currency {}", detail_->id, detail_->contentId);
      return {};
    }
    case ShopItemType::Item:
      if (std::shared_ptr<ItemDetail> item = FindItemRecord(detail_->contentId)) return item->icon;
      return {};
    case ShopItemType::Chest: {
      ChestAsset* chests = ChestAsset::Ins();
      std::shared_ptr<ChestDetail> chest = chests ? chests->Find(detail_->contentId) : nullptr;
      if (chest) return chest->icon;
      engine::LogWarning("Shop item {}: no chest {}", detail_->id, detail_->contentId);
      return {};
    }
    case ShopItemType::Random:
      // Reads the drawn id itself, since the definition's contentId names a random table here and
      // not an item.
      if (contentId == -1) return {};
      if (std::shared_ptr<ItemDetail> item = FindItemRecord(contentId)) return item->icon;
      return {};
    default: return {};
  }
}

engine::SceneObject* ShopItem::ItemTemplate() const {
  if (!detail_) return nullptr;
  int itemId = -1;
  if (detail_->type == ShopItemType::Item) itemId = detail_->contentId;
  if (detail_->type == ShopItemType::Random) itemId = contentId;
  if (itemId == -1) return nullptr;
  std::shared_ptr<ItemDetail> item = FindItemRecord(itemId);
  return item ? item->UITemplate() : nullptr;
}

void ShopItem::AddQuantity(int amount) {
  if (quantity == -1) return;
  // A handler may take the item out of its shop; it must outlive the raise.
  std::shared_ptr<ShopItem> self = weak_from_this().lock();
  // Added in 64 bits so that the sum cannot overflow before it is clamped: 3 with an amount of -5
  // gives -2 and is stored as 0.
  const std::int64_t changed = std::int64_t{quantity} + amount;
  quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(changed, 0, INT32_MAX));
  // Raised even when the clamp left the stock as it was.
  OnUpdated.Raise(*this);
}

}  // namespace orvix

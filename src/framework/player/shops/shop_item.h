#pragma once

#include <cstdint>
#include <memory>

#include "engine/canvas/sprite_info.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/definitions/shop_records.h"

namespace engine {
class SceneObject;
}

namespace orvix {

// One offer of a player's shop: the offer's definition, the purchases left and, for a random offer, the item it
// drew. The definition is not saved; the shop binds it again at every load.
class ShopItem : public std::enable_shared_from_this<ShopItem> {
 public:
  static void Reflect(engine::TypeInfo<ShopItem>& type);

  ShopItem() = default;
  // Takes the definition's stock, and draws the content of a random offer.
  explicit ShopItem(std::shared_ptr<ShopItemDetail> detail);
  ShopItem(const ShopItem&) = delete;
  ShopItem& operator=(const ShopItem&) = delete;

  int DetailId() const { return detailId; }
  int Quantity() const { return quantity; }
  // The drawn content of a random offer, else the definition's.
  int ContentId() const;
  int ContentValue() const;
  PriceConfig Price() const;
  const std::shared_ptr<ShopItemDetail>& Detail() const { return detail_; }
  void SetDetail(std::shared_ptr<ShopItemDetail> detail) { detail_ = std::move(detail); }
  // False for a random offer whose draw gave nothing: it has nothing to sell.
  bool HasContent() const;

  // The offer's own picture, else its content's; none when the content is unknown.
  engine::SpriteName Icon() const;
  // The item widget of an item offer, or of the item a random offer drew; none for other offers.
  engine::SceneObject* ItemTemplate() const;

  // Unlimited stock stays as it is; otherwise the stock changes, never below 0, and OnUpdated is raised.
  void AddQuantity(int amount);

  // The item drawn from the random table of a random offer; -1 for other offers and for a draw that gave nothing.
  static int GetContentId(const ShopItemDetail& detail);

  engine::Event<ShopItem&> OnUpdated;

  std::int32_t detailId = -1;
  // -1 is unlimited, 0 is sold out.
  std::int32_t quantity = 0;
  std::int32_t contentId = -1;

 private:
  std::shared_ptr<ShopItemDetail> detail_;
};

}  // namespace orvix

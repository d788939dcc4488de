#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/base_data.h"
#include "framework/data/items/distinct_values.h"
#include "framework/data/items/item_filter.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

class ItemDetail;

// Whether a table entry is an item record or another table to draw from.
enum class RandomContentType : std::int32_t { Item = 0, SubRandom = 1 };

// One weighted entry of a random table.
class RandomContentDetail {
 public:
  static void Reflect(engine::TypeInfo<RandomContentDetail>& type);

  // The item record of contentId in the catalogue, or null.
  std::shared_ptr<ItemDetail> Item() const;

  // The kind of the entry's item, for the designer tables.
  int itemDefinitionId = -1;
  // An item record id, or a table id for a sub-table entry.
  int contentId = -1;
  RandomContentType type = RandomContentType::Item;
  // What singles out the player item granted from this entry.
  std::vector<DistinctStat> stats;
  int weight = 100;
  // Shown by the designer tables only.
  float probability = 0;
};

// A weighted table that draws one item record, possibly through sub-tables.
class RandomDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<RandomDetail>& type);

  // A uniform number in [0, total], both ends included.
  using WeightDraw = std::function<float(float total)>;

  RandomDetail() = default;
  explicit RandomDetail(std::string name) : BaseData(name), displayName(std::move(name)) {}

  // An item entry drawn by weight from the entries the player can get: item entries only for items the player
  // holds unlocked, and every sub-table entry, which is replaced by a draw from its table. Null when nothing
  // qualifies, and (logged) when a sub-table is missing or leads back to a table already on the way.
  std::shared_ptr<RandomContentDetail> DoRandom() const;
  // The same draw, taking its numbers from `draw`.
  std::shared_ptr<RandomContentDetail> DoRandom(const WeightDraw& draw) const;

  std::string displayName;
  engine::SpriteName icon;
  std::vector<std::shared_ptr<RandomContentDetail>> randoms;
  // Not saved.
  ItemFilter itemFilter;

 private:
  std::shared_ptr<RandomContentDetail> Draw(const WeightDraw& draw, std::vector<const RandomDetail*>& path) const;
  std::vector<std::shared_ptr<RandomContentDetail>> Candidates() const;
};

}  // namespace orvix

// Read as exactly this class: its "type" member is the entry's kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::RandomContentDetail>>
    : orvix::PlainSharedRecordCodec<orvix::RandomContentDetail> {};

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/items/enum_filter.h"
#include "framework/data/items/stat_filter.h"

namespace orvix {

class ItemDetail;

// Which item records of one kind the designer tables list: stat bounds by stat name, enumeration values by
// property id, and a search text. The maps follow the lists after every load; a later filter of the same key
// wins.
class ItemFilter {
 public:
  static void Reflect(engine::TypeInfo<ItemFilter>& type);

  ItemFilter() = default;
  explicit ItemFilter(int itemDefininitionId) : itemDefininitionId(itemDefininitionId) {}

  // New lists of the same filters, in order.
  std::vector<std::shared_ptr<StatFilter>> StatFilters() const { return statFilters; }
  std::vector<std::shared_ptr<EnumFilter>> EnumFilters() const { return enumFilters; }

  // Also maps it by name, over any filter of that name; a null filter is ignored.
  void AddStatFilter(std::shared_ptr<StatFilter> filter);
  // Takes the mapped filter of that name out of both; nothing happens when none is mapped.
  void RemoveStatFilter(const std::string& name);
  bool TryGetStatFilter(const std::string& name, std::shared_ptr<StatFilter>& filter) const;
  // Throws std::out_of_range for a name that is not mapped.
  const std::shared_ptr<StatFilter>& GetStatFilter(const std::string& name) const;

  void AddEnumFilter(std::shared_ptr<EnumFilter> filter);
  void RemoveEnumFilter(int id);
  bool TryGetEnumFilter(int enumId, std::shared_ptr<EnumFilter>& filter) const;
  const std::shared_ptr<EnumFilter>& GetEnumFilter(int enumId) const;

  void OnBeforeSerialize() {}
  // Maps every listed filter by its key, in list order, over what the maps already hold.
  void OnAfterDeserialize();

  std::vector<std::shared_ptr<StatFilter>> statFilters;
  std::vector<std::shared_ptr<EnumFilter>> enumFilters;
  std::string searchName;
  std::map<std::string, std::shared_ptr<StatFilter>> statFilterMap;
  std::map<int, std::shared_ptr<EnumFilter>> enumFilterMap;
  int itemDefininitionId = -1;
  bool show = false;
  // The records that pass, for the designer tables; not saved.
  std::vector<std::shared_ptr<ItemDetail>> filteredItems;
};

}  // namespace orvix

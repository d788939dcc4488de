/*
 * Keeps two ordered lists of filters together with maps that find a filter by its key. The lists
 * are what is stored; after a load OnAfterDeserialize fills the maps from them. Adding and
 * removing update both sides, so changes should go through these methods.
 */
#include "framework/data/items/item_filter.h"

#include "framework/data/assets/group_map.h"

namespace orvix {

void ItemFilter::Reflect(engine::TypeInfo<ItemFilter>& type) {
  type.Field("statFilters", &ItemFilter::statFilters)
      .Field("enumFilters", &ItemFilter::enumFilters)
      .Field("searchName", &ItemFilter::searchName)
      .Field("itemDefininitionId", &ItemFilter::itemDefininitionId)
      .Field("show", &ItemFilter::show)
      .BeforeSave(&ItemFilter::OnBeforeSerialize)
      .AfterLoad(&ItemFilter::OnAfterDeserialize);
}

void ItemFilter::AddStatFilter(std::shared_ptr<StatFilter> filter) {
  if (!filter) return;
  // The key is the name at this moment; renaming the filter later does not move it. Adding two
  // filters named "hp" leaves both in the list, with the map pointing to the second.
  statFilterMap[filter->name] = filter;
  statFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveStatFilter(const std::string& name) {
  auto found = statFilterMap.find(name);
  if (found == statFilterMap.end()) return;
  // This copy is needed because erasing the map entry destroys the pointer that found refers to.
  std::shared_ptr<StatFilter> filter = found->second;
  statFilterMap.erase(found);
  RemoveFirst(statFilters, filter);
}

bool ItemFilter::TryGetStatFilter(const std::string& name, std::shared_ptr<StatFilter>& filter) const {
  auto found = statFilterMap.find(name);
  // On a miss the caller's pointer is left as it was.
  if (found == statFilterMap.end()) return false;
  filter = found->second;
  return true;
}

const std::shared_ptr<StatFilter>& ItemFilter::GetStatFilter(const std::string& name) const {
  // The reference points into the map and holds only until that entry is removed.
  return statFilterMap.at(name);
}

void ItemFilter::AddEnumFilter(std::shared_ptr<EnumFilter> filter) {
  if (!filter) return;
  enumFilterMap[filter->id] = filter;
  enumFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveEnumFilter(int id) {
  auto found = enumFilterMap.find(id);
  if (found == enumFilterMap.end()) return;
  std::shared_ptr<EnumFilter> filter = found->second;
  enumFilterMap.erase(found);
  RemoveFirst(enumFilters, filter);
}

bool ItemFilter::TryGetEnumFilter(int enumId, std::shared_ptr<EnumFilter>& filter) const {
  auto found = enumFilterMap.find(enumId);
  if (found == enumFilterMap.end()) return false;
  filter = found->second;
  return true;
}

// Throws std::out_of_range for an id that is not mapped; TryGetEnumFilter is the lookup that
// reports a miss instead.
const std::shared_ptr<EnumFilter>& ItemFilter::GetEnumFilter(int enumId) const { return enumFilterMap.at(enumId); }

void ItemFilter::OnAfterDeserialize() {
  for (const auto& filter : statFilters) {
    if (filter) statFilterMap[filter->name] = filter;
  }
  for (const auto& filter : enumFilters) {
    if (filter) enumFilterMap[filter->id] = filter;
  }
}

}  // namespace orvix

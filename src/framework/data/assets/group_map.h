#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace orvix {

// The live list of one group's records, shared with whoever asked for it.
template <typename TData>
using GroupList = std::shared_ptr<std::vector<std::shared_ptr<TData>>>;

template <typename TData>
using GroupMap = std::map<int, GroupList<TData>>;

template <typename TData>
GroupList<TData>& GetOrCreateGroupList(GroupMap<TData>& groupMap, int groupId) {
  GroupList<TData>& list = groupMap[groupId];
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<TData>>>();
  return list;
}

// Each record goes to the first group carrying its group id, in record order; a later group with the same id
// shares that list, and a record whose group id names no group is in no list.
template <typename TData, typename TGroup, typename GroupIdOf>
void RebuildGroupMap(GroupMap<TData>& groupMap, const std::vector<std::shared_ptr<TData>>& datas,
                     const std::vector<std::shared_ptr<TGroup>>& groups, GroupIdOf groupIdOf) {
  groupMap.clear();
  std::vector<std::shared_ptr<TData>> unplaced = datas;
  for (const auto& group : groups) {
    if (!group) continue;
    GroupList<TData>& list = GetOrCreateGroupList(groupMap, group->id);
    for (const auto& data : unplaced) {
      if (data && groupIdOf(*data) == group->id) list->push_back(data);
    }
    std::erase_if(unplaced, [&list](const auto& data) { return std::ranges::find(*list, data) != list->end(); });
  }
}

// Takes the first entry that is this very record out of a list.
template <typename TData>
void RemoveFirst(std::vector<std::shared_ptr<TData>>& list, const std::shared_ptr<TData>& data) {
  auto found = std::ranges::find(list, data);
  if (found != list.end()) list.erase(found);
}

}  // namespace orvix

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/assets/group_map.h"
#include "framework/data/record_lookup.h"

namespace orvix {

// Records and the groups that gather them, inside a plain record rather than an asset: the group map is rebuilt
// only when Init is called, and records are found by a search of the list. A subclass lists its fields with
// ReflectGroups and says which group a record belongs to.
template <typename TData, typename TGroup>
class BaseGroupData {
 public:
  template <typename T>
  static void ReflectGroups(engine::TypeInfo<T>& type) {
    type.template Field<std::vector<std::shared_ptr<TData>>>("datas", &BaseGroupData::datas)
        .template Field<std::vector<std::shared_ptr<TGroup>>>("groups", &BaseGroupData::groups);
  }

  virtual ~BaseGroupData() = default;
  virtual int GetGroupId(const TData& data) const = 0;

  void Init() {
    RebuildGroupMap(groupMap, datas, groups, [this](const TData& data) { return GetGroupId(data); });
  }

  std::vector<std::shared_ptr<TData>> Datas() const { return datas; }
  std::vector<std::shared_ptr<TGroup>> Groups() const { return groups; }

  std::shared_ptr<TData> Find(int id) const {
    for (const auto& data : datas) {
      if (data && data->id == id) return data;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<TData>> FindByGroup(int groupId) { return *GetOrCreate(groupId); }
  std::shared_ptr<TGroup> FindGroup(int groupId) const { return FirstWithId(groups, groupId); }
  GroupList<TData> GetOrCreate(int groupId) { return GetOrCreateGroupList(groupMap, groupId); }

  void Add(std::shared_ptr<TData> data) {
    datas.push_back(data);
    GetOrCreate(GetGroupId(*data))->push_back(data);
  }
  void Remove(const std::shared_ptr<TData>& data) {
    RemoveFirst(datas, data);
    if (auto found = groupMap.find(GetGroupId(*data)); found != groupMap.end()) RemoveFirst(*found->second, data);
  }
  void AddGroup(std::shared_ptr<TGroup> group) { groups.push_back(std::move(group)); }
  void RemoveGroup(int groupId) {
    std::shared_ptr<TGroup> group = FindGroup(groupId);
    std::vector<std::shared_ptr<TData>> members = FindByGroup(groupId);
    std::erase_if(datas, [&members](const auto& data) { return std::ranges::find(members, data) != members.end(); });
    if (group) RemoveFirst(groups, group);
    groupMap.erase(groupId);
  }
  // The two records change places in the list, and the group lists follow. Nothing moves when either is missing.
  void DoSwap(const std::shared_ptr<TData>& a, const std::shared_ptr<TData>& b) {
    auto first = std::ranges::find(datas, a);
    auto second = std::ranges::find(datas, b);
    if (first == datas.end() || second == datas.end()) return;
    std::iter_swap(first, second);
    Init();
  }

  std::vector<std::shared_ptr<TData>> datas;
  std::vector<std::shared_ptr<TGroup>> groups;
  // Not saved: rebuilt by Init.
  GroupMap<TData> groupMap;
};

}  // namespace orvix

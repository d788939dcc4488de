#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/data/assets/group_map.h"
#include "framework/data/record_lookup.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// A designer asset of records and the groups that gather them (quests in quest groups, shop items in shops...),
// with a record map by id and a map from group id to the group's records, rebuilt after every load. T is the
// subclass itself; it lists its fields with ReflectGroups and says which group a record belongs to. The edits
// change the asset in memory only.
template <typename T, typename TData, typename TGroup>
class BaseGroupAsset : public SingletonAsset<T> {
 public:
  // Adds the saved lists and the rebuild after reading to a subclass's field list.
  static void ReflectGroups(engine::TypeInfo<T>& type) {
    type.template Field<std::vector<std::shared_ptr<TData>>>("datas", &BaseGroupAsset::datas)
        .template Field<std::vector<std::shared_ptr<TGroup>>>("groups", &BaseGroupAsset::groups)
        .BeforeSave(&BaseGroupAsset::OnBeforeSerialize)
        .AfterLoad(&BaseGroupAsset::OnAfterDeserialize);
  }

  virtual void OnBeforeSerialize() {}
  virtual void OnAfterDeserialize() { RebuildMaps(); }
  // A subclass's own Init runs this one first.
  void Init() override { RebuildMaps(); }
  virtual int GetGroupId(const TData& data) const = 0;

  // Copies: changing them changes nothing here.
  std::vector<std::shared_ptr<TData>> Datas() const { return datas; }
  std::vector<std::shared_ptr<TGroup>> Groups() const { return groups; }

  std::shared_ptr<TData> Find(int id) const {
    auto found = dataMap.find(id);
    return found == dataMap.end() ? nullptr : found->second;
  }
  // A copy of the group's records in group order; an empty one when it has none.
  std::vector<std::shared_ptr<TData>> FindByGroup(int groupId) { return *GetOrCreate(groupId); }
  std::shared_ptr<TGroup> FindGroup(int groupId) const { return FirstWithId(groups, groupId); }
  // The group's live list, made empty when it has none.
  GroupList<TData> GetOrCreate(int groupId) { return GetOrCreateGroupList(groupMap, groupId); }

  void Add(std::shared_ptr<TData> data) {
    datas.push_back(data);
    dataMap[data->id] = data;
    GetOrCreate(GetGroupId(*data))->push_back(data);
  }
  void Remove(const std::shared_ptr<TData>& data) {
    RemoveFirst(datas, data);
    dataMap.erase(data->id);
    if (auto found = groupMap.find(GetGroupId(*data)); found != groupMap.end()) RemoveFirst(*found->second, data);
  }
  // The group's list is made when first asked for.
  void AddGroup(std::shared_ptr<TGroup> group) { groups.push_back(std::move(group)); }
  // Takes the first group of that id and all its records out of the asset.
  void RemoveGroup(int groupId) {
    std::shared_ptr<TGroup> group = FindGroup(groupId);
    std::vector<std::shared_ptr<TData>> members = FindByGroup(groupId);
    for (const auto& data : members) {
      if (data) dataMap.erase(data->id);
    }
    std::erase_if(datas, [&members](const auto& data) { return std::ranges::find(members, data) != members.end(); });
    if (group) RemoveFirst(groups, group);
    groupMap.erase(groupId);
  }

  std::vector<std::shared_ptr<TData>> datas;
  std::vector<std::shared_ptr<TGroup>> groups;
  // Not saved: rebuilt from the lists.
  std::map<int, std::shared_ptr<TData>> dataMap;
  GroupMap<TData> groupMap;

 private:
  void RebuildMaps() {
    dataMap.clear();
    for (const auto& data : datas) {
      if (data) dataMap[data->id] = data;
    }
    RebuildGroupMap(groupMap, datas, groups, [this](const TData& data) { return GetGroupId(data); });
  }
};

}  // namespace orvix

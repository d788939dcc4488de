#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/data/save/data_object.h"
#include "framework/data/save/group_object.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {

// A saved part holding one player object per definition record, sorted into player groups by the designer's
// group definitions. Each load reconciles the two with the current definitions: what lost its definition goes,
// and definitions added since get their groups and objects. The subclass answers the look-ups from its
// definition asset, and marks the part dirty or saves it after its own changes: nothing here does.
// Register BaseUserDataGroup<...> (with BaseUserData as its base) before the subclass that names it as base.
template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
class BaseUserDataGroup : public BaseUserData {
 public:
  static_assert(std::is_base_of_v<DataObject<DataDetail>, Data>, "a player object is a DataObject of its detail");
  static_assert(std::is_base_of_v<GroupObject<GroupDetail>, Group>, "a player group is a GroupObject of its detail");

  using DataList = std::vector<std::shared_ptr<Data>>;
  using Predicate = std::function<bool(const std::shared_ptr<Data>&)>;

  static void Reflect(engine::TypeInfo<BaseUserDataGroup>& type) {
    type.template Base<BaseUserData>()
        .Field("datas", &BaseUserDataGroup::datas)
        .Field("groups", &BaseUserDataGroup::groups);
  }

  void OnLoad() override;

  virtual bool AutoCreateNewGroup(const std::shared_ptr<GroupDetail>&) { return true; }
  virtual bool CanCreateData(const std::shared_ptr<DataDetail>&, const std::shared_ptr<Group>&) { return true; }
  virtual std::shared_ptr<Data> CreateNew(const std::shared_ptr<DataDetail>& detail) = 0;
  virtual std::shared_ptr<DataDetail> FindDetail(int detailId) = 0;
  // In designer order.
  virtual std::vector<std::shared_ptr<DataDetail>> FindDetailsByGroup(int groupId) = 0;
  virtual bool ShouldUpdateGroup(const std::shared_ptr<Group>&) { return true; }
  virtual std::shared_ptr<Group> CreateNewGroup(const std::shared_ptr<GroupDetail>& groupDetail) = 0;
  virtual std::shared_ptr<GroupDetail> FindGroupDetail(int groupId) = 0;
  // The group definition an object definition belongs to.
  virtual std::shared_ptr<GroupDetail> FindGroupDetail(const std::shared_ptr<DataDetail>& detail) = 0;
  // In designer order.
  virtual std::vector<std::shared_ptr<GroupDetail>> GroupDetails() = 0;

  std::shared_ptr<Group> GetOrCreateGroup(const std::shared_ptr<GroupDetail>& groupDetail);
  // Replaces any object of the same definition, in the map and in its group's list, and appends this one to its
  // group's list. Throws NullReferenceError ("GroupDetail is null") when the object's group is unknown; the object
  // is in the map by then.
  void Add(const std::shared_ptr<Data>& data);
  void Remove(const std::shared_ptr<Data>& data);
  bool Contains(int detailId) const { return datas.Contains(detailId); }
  std::shared_ptr<Data> Find(int detailId) const;
  // The group's own list, live: what changes it changes the part. Throws NullReferenceError ("GroupDetail is null")
  // when there is no definition or no player group for it.
  std::shared_ptr<DataList> FindByGroup(const std::shared_ptr<GroupDetail>& groupDetail);
  // The live list without a predicate, a new list of the matching objects with one. Throws NullReferenceError
  // ("Group id does not exists") when there is no player group of that id.
  std::shared_ptr<DataList> FindByGroup(int groupId, const Predicate& predicate = {});
  std::vector<std::shared_ptr<Group>> FindAllGroups() const;
  std::shared_ptr<Group> FindGroup(int groupId) const;
  void RemoveGroup(int groupId);
  // Drops the group's objects and empties its list; the group stays.
  void RemoveByGroup(int groupId);

  engine::OrderedMap<int, std::shared_ptr<Data>> datas;
  engine::OrderedMap<int, std::shared_ptr<Group>> groups;
  // Rebuilt on every load. Lists are shared so that one handed out stays valid after its group is removed.
  std::map<int, std::shared_ptr<DataList>> groupDataMap;

 private:
  std::shared_ptr<DataList> ListOf(int groupId);
  void DropOrphanedObjects();
  void DropOrphanedGroups();
  void RebuildGroupLists();
  void AddNewDefinitions();
  void TakeOutOfLists(const std::shared_ptr<Data>& data);
};

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::OnLoad() {
  DropOrphanedObjects();
  DropOrphanedGroups();
  RebuildGroupLists();
  AddNewDefinitions();
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::DropOrphanedObjects() {
  std::vector<int> orphans;
  for (auto& [key, data] : datas) {
    // An empty entry in a damaged file has nothing to keep.
    if (!data || !FindDetail(data->DetailId()) || !FindGroupDetail(data->Detail())) orphans.push_back(key);
  }
  for (int key : orphans) datas.Erase(key);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::DropOrphanedGroups() {
  std::vector<int> orphans;
  for (auto& [groupId, group] : groups) {
    if (!group || !FindGroupDetail(groupId)) orphans.push_back(groupId);
  }
  for (int groupId : orphans) groups.Erase(groupId);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::RebuildGroupLists() {
  for (auto& [key, data] : datas) ListOf(FindGroupDetail(data->Detail())->id)->push_back(data);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::AddNewDefinitions() {
  for (const std::shared_ptr<GroupDetail>& groupDetail : GroupDetails()) {
    if (!AutoCreateNewGroup(groupDetail)) continue;
    std::shared_ptr<Group> group = GetOrCreateGroup(groupDetail);
    if (!ShouldUpdateGroup(group)) continue;
    for (const std::shared_ptr<DataDetail>& detail : FindDetailsByGroup(groupDetail->id)) {
      if (!Contains(detail->id) && CanCreateData(detail, group)) Add(CreateNew(detail));
    }
  }
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<typename BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::DataList>
BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::ListOf(int groupId) {
  std::shared_ptr<DataList>& list = groupDataMap[groupId];
  if (!list) list = std::make_shared<DataList>();
  return list;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<Group> BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::GetOrCreateGroup(
    const std::shared_ptr<GroupDetail>& groupDetail) {
  if (const std::shared_ptr<Group>* found = groups.Find(groupDetail->id); found && *found) return *found;
  std::shared_ptr<Group> group = CreateNewGroup(groupDetail);
  groups[groupDetail->id] = group;
  return group;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::TakeOutOfLists(const std::shared_ptr<Data>& data) {
  for (auto& [groupId, list] : groupDataMap) std::erase(*list, data);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::Add(const std::shared_ptr<Data>& data) {
  std::shared_ptr<Data>& slot = datas[data->DetailId()];
  // The object it replaces must not linger in a group list, nor may this one stand there twice.
  if (slot) TakeOutOfLists(slot);
  slot = data;
  FindByGroup(FindGroupDetail(data->Detail()))->push_back(data);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::Remove(const std::shared_ptr<Data>& data) {
  datas.Erase(data->DetailId());
  std::erase(*FindByGroup(FindGroupDetail(data->Detail())), data);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<Data> BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::Find(int detailId) const {
  const std::shared_ptr<Data>* found = datas.Find(detailId);
  return found ? *found : nullptr;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<typename BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::DataList>
BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::FindByGroup(const std::shared_ptr<GroupDetail>& groupDetail) {
  if (!groupDetail || !groups.Contains(groupDetail->id)) throw NullReferenceError("GroupDetail is null");
  return ListOf(groupDetail->id);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<typename BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::DataList>
BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::FindByGroup(int groupId, const Predicate& predicate) {
  if (!groups.Contains(groupId)) throw NullReferenceError("Group id does not exists");
  std::shared_ptr<DataList> list = ListOf(groupId);
  if (!predicate) return list;
  auto matching = std::make_shared<DataList>();
  std::copy_if(list->begin(), list->end(), std::back_inserter(*matching), predicate);
  return matching;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::vector<std::shared_ptr<Group>> BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::FindAllGroups() const {
  std::vector<std::shared_ptr<Group>> all;
  for (const auto& [groupId, group] : groups) all.push_back(group);
  return all;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
std::shared_ptr<Group> BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::FindGroup(int groupId) const {
  const std::shared_ptr<Group>* found = groups.Find(groupId);
  return found ? *found : nullptr;
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::RemoveGroup(int groupId) {
  if (!groups.Contains(groupId)) return;
  RemoveByGroup(groupId);
  groups.Erase(groupId);
  groupDataMap.erase(groupId);
}

template <typename Data, typename DataDetail, typename Group, typename GroupDetail>
void BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>::RemoveByGroup(int groupId) {
  std::shared_ptr<DataList> list = ListOf(groupId);
  for (const std::shared_ptr<Data>& data : *list) datas.Erase(data->DetailId());
  list->clear();
}

}  // namespace orvix

/*
 * Checks BaseUserDataGroup, which keeps a player's saved objects in step with the definitions they
 * are based on. Small task types stand in for real ones: Catalogue holds the definitions, Task and
 * TaskGroup are the player's objects, and Tasks is the part that links the two through its
 * overrides. A test changes Catalogue, restarts, and fetches the part again to see what loading
 * made of the save. Other tests add and remove objects and check that the lookup by id and the
 * group lists agree.
 */
#include "framework/data/save/base_user_data_group.h"

#include <gtest/gtest.h>

#include "save_parts.h"

namespace save_test {
namespace {

using orvix::BaseData;

struct TaskDetail : BaseData {
  static void Reflect(engine::TypeInfo<TaskDetail>& type) { type.Base<BaseData>(); }
  // The id belongs to the base class, so it is set in the body and not in the initializer list.
  TaskDetail(int taskId, int group) : groupId(group) { id = taskId; }
  int groupId;
};

struct TaskGroupDetail : BaseData {
  static void Reflect(engine::TypeInfo<TaskGroupDetail>& type) { type.Base<BaseData>(); }
  explicit TaskGroupDetail(int groupId) { id = groupId; }
};

// The designer's definitions, changed between runs by the tests.
struct Catalogue {
  std::vector<std::shared_ptr<TaskDetail>> tasks;
  std::vector<std::shared_ptr<TaskGroupDetail>> groups;
  std::set<int> refused;  // definitions CanCreateData turns down
  // Counts the calls to CanCreateData, so a test can tell which definitions were asked about
  // during a load.
  int canCreateQuestions = 0;

  // The single static object outlives Restart(), so edited definitions are still in place for the
  // next run. It also outlives each test, which is why SetUp() resets it.
  static Catalogue& Ins() {
    static Catalogue catalogue;
    return catalogue;
  }
  // Returns null for an unknown id, which is how a task finds out that its definition is gone.
  std::shared_ptr<TaskDetail> Task(int id) const {
    for (const auto& task : tasks) {
      if (task->id == id) return task;
    }
    return nullptr;
  }
  std::shared_ptr<TaskGroupDetail> Group(int id) const {
    for (const auto& group : groups) {
      if (group->id == id) return group;
    }
    return nullptr;
  }
};

class Task : public orvix::DataObject<TaskDetail> {
 public:
  static void Reflect(engine::TypeInfo<Task>& type) {
    // Progress has to be listed here to be written to the save and read back; the base contributes
    // its own fields.
    type.Base<orvix::DataObject<TaskDetail>>().Field("progress", &Task::progress);
  }
  Task() = default;
  explicit Task(const TaskDetail& detail) : DataObject(detail) {}
  // The definition is looked up on every call and not stored, so a renamed or removed definition
  // shows at once. A task has its own instance id and refers to its definition through detailId.
  std::shared_ptr<TaskDetail> GetDetail() override { return Catalogue::Ins().Task(detailId); }
  int progress = 0;
};

class TaskGroup : public orvix::GroupObject<TaskGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<TaskGroup>& type) { type.Base<orvix::GroupObject<TaskGroupDetail>>(); }
  TaskGroup() = default;
  explicit TaskGroup(const TaskGroupDetail& detail) : GroupObject(detail) {}
  // Unlike a task, a group uses its definition's id as its own, so it looks itself up by id.
  std::shared_ptr<TaskGroupDetail> GetDetail() override { return Catalogue::Ins().Group(id); }
};

using TaskPartBase = orvix::BaseUserDataGroup<Task, TaskDetail, TaskGroup, TaskGroupDetail>;

class Tasks : public TaskPartBase {
 public:
  static void Reflect(engine::TypeInfo<Tasks>& type) { type.Base<TaskPartBase>(); }
  static std::shared_ptr<Tasks> Ins() { return orvix::LocalData::Get<Tasks>(); }

  bool CanCreateData(const std::shared_ptr<TaskDetail>& detail, const std::shared_ptr<TaskGroup>&) override {
    ++Catalogue::Ins().canCreateQuestions;
    return !Catalogue::Ins().refused.contains(detail->id);
  }
  std::shared_ptr<Task> CreateNew(const std::shared_ptr<TaskDetail>& detail) override {
    return std::make_shared<Task>(*detail);
  }
  std::shared_ptr<TaskDetail> FindDetail(int detailId) override { return Catalogue::Ins().Task(detailId); }
  // Keeps the order of the catalogue, which the expected id lists in the tests rely on.
  std::vector<std::shared_ptr<TaskDetail>> FindDetailsByGroup(int groupId) override {
    std::vector<std::shared_ptr<TaskDetail>> found;
    for (const auto& task : Catalogue::Ins().tasks) {
      if (task->groupId == groupId) found.push_back(task);
    }
    return found;
  }
  std::shared_ptr<TaskGroup> CreateNewGroup(const std::shared_ptr<TaskGroupDetail>& detail) override {
    return std::make_shared<TaskGroup>(*detail);
  }
  std::shared_ptr<TaskGroupDetail> FindGroupDetail(int groupId) override { return Catalogue::Ins().Group(groupId); }
  std::shared_ptr<TaskGroupDetail> FindGroupDetail(const std::shared_ptr<TaskDetail>& detail) override {
    // A missing task definition leads to no group definition instead of a null dereference.
    return detail ? Catalogue::Ins().Group(detail->groupId) : nullptr;
  }
  std::vector<std::shared_ptr<TaskGroupDetail>> GroupDetails() override { return Catalogue::Ins().groups; }
};

class PlayerObjectGroups : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    // Assigning an empty catalogue also clears the refused ids and the counter left by an earlier
    // test.
    Catalogue::Ins() = {};
    Catalogue::Ins().groups = {std::make_shared<TaskGroupDetail>(101), std::make_shared<TaskGroupDetail>(202)};
    Catalogue::Ins().tasks = {std::make_shared<TaskDetail>(1, 101), std::make_shared<TaskDetail>(2, 101),
                              std::make_shared<TaskDetail>(3, 202)};
    RegisterTypes();
  }
  // Registers the types again after each restart, before the part is next asked for. Pointers to
  // the old part should be fetched anew through Tasks::Ins().
  void RestartWithTasks() {
    Restart();
    RegisterTypes();
  }
  // Each base listed here is registered ahead of the type built on it, and the template bases get
  // explicit names.
  static void RegisterTypes() {
    engine::types::Register<TaskDetail>("TaskDetail");
    engine::types::Register<TaskGroupDetail>("TaskGroupDetail");
    engine::types::Register<orvix::DataObject<TaskDetail>>("DataObject<TaskDetail>");
    engine::types::Register<Task>("Task");
    engine::types::Register<orvix::GroupObject<TaskGroupDetail>>("GroupObject<TaskGroupDetail>");
    engine::types::Register<TaskGroup>("TaskGroup");
    engine::types::Register<TaskPartBase>("BaseUserDataGroup<Task>");
    engine::types::Register<Tasks>("Tasks");
  }
  // Reduces a list to its definition ids, so that content and order can be compared in one step.
  static std::vector<int> DetailIds(const TaskPartBase::DataList& list) {
    std::vector<int> ids;
    for (const auto& task : list) ids.push_back(task->DetailId());
    return ids;
  }
};

TEST_F(PlayerObjectGroups, ANewPartHoldsAnObjectPerDefinitionInItsGroup) {
  std::shared_ptr<Tasks> tasks = Tasks::Ins();
  // Nothing has been saved yet, so the part creates one object for each of the three definitions.
  EXPECT_EQ(tasks->datas.Size(), 3u);
  EXPECT_EQ(DetailIds(*tasks->FindByGroup(101)), (std::vector<int>{1, 2}));
  EXPECT_EQ(DetailIds(*tasks->FindByGroup(202)), std::vector<int>{3});
  EXPECT_EQ(tasks->FindAllGroups().size(), 2u);
  EXPECT_EQ(tasks->Find(2)->ToString(), "");
  // The text follows the definition's current name, even for an object created before the change.
  Catalogue::Ins().tasks[1]->name = "Second";
  EXPECT_EQ(tasks->Find(2)->ToString(), "Second");
}

TEST_F(PlayerObjectGroups, LoadingFollowsTheDefinitionsAsTheyAreNow) {
  Tasks::Ins()->Find(1)->progress = 4;
  Tasks::Ins()->Save();
  // The instance id is noted before the restart: finding it again proves that the object was
  // loaded and not created afresh.
  const int instanceOfOne = Tasks::Ins()->Find(1)->Id();
  RestartWithTasks();
  EXPECT_EQ(Tasks::Ins()->Find(1)->Id(), instanceOfOne);
  EXPECT_EQ(Tasks::Ins()->Find(1)->progress, 4);

  // Task 2 loses its definition, group 202 goes with its task, tasks 4 and 5 are new and 5 is refused.
  Catalogue& catalogue = Catalogue::Ins();
  // The definitions become 1, 4, 5 and 3. Task 2 is left out, while task 3 is still defined and
  // disappears only because its group does.
  catalogue.tasks = {catalogue.tasks[0], std::make_shared<TaskDetail>(4, 101), std::make_shared<TaskDetail>(5, 101),
                     catalogue.tasks[2]};
  // Group 202 is the last entry, so this leaves only group 101.
  catalogue.groups.pop_back();
  catalogue.refused = {5};
  RestartWithTasks();
  std::shared_ptr<Tasks> tasks = Tasks::Ins();
  // Task 1 comes from the save and 4 is created on load; 5 has a definition but is refused.
  EXPECT_EQ(DetailIds(*tasks->FindByGroup(101)), (std::vector<int>{1, 4}));
  EXPECT_FALSE(tasks->Contains(2));
  EXPECT_FALSE(tasks->Contains(3));
  EXPECT_EQ(tasks->FindGroup(202), nullptr);
  EXPECT_EQ(tasks->Find(1)->progress, 4);

  // The refused definition is asked about again on every load.
  tasks->Save();
  // Reset just before the restart so that only this load is counted. The expected 1 is for task 5:
  // tasks 1 and 4 already have objects, and task 3 has no group.
  catalogue.canCreateQuestions = 0;
  RestartWithTasks();
  EXPECT_FALSE(Tasks::Ins()->Contains(5));
  EXPECT_EQ(catalogue.canCreateQuestions, 1);
}

TEST_F(PlayerObjectGroups, GroupListsAreLiveAndLookUpsOfUnknownGroupsFail) {
  std::shared_ptr<Tasks> tasks = Tasks::Ins();
  std::shared_ptr<TaskPartBase::DataList> list = tasks->FindByGroup(101);
  // Both lookups return the same shared list, not a copy, so a caller that keeps it sees later
  // changes.
  EXPECT_EQ(tasks->FindByGroup(101), list);
  EXPECT_EQ(tasks->FindByGroup(Catalogue::Ins().groups[0]), list);
  std::shared_ptr<TaskPartBase::DataList> matching =
      tasks->FindByGroup(101, [](const std::shared_ptr<Task>& task) { return task->DetailId() == 2; });
  EXPECT_EQ(DetailIds(*matching), std::vector<int>{2});
  // The filtered lookup builds a list of its own, so clearing it must leave both tasks in the
  // group.
  matching->clear();
  EXPECT_EQ(list->size(), 2u);

  tasks->RemoveGroup(202);
  // Runs a call and returns the text of its error. Only NullReferenceError is caught, so an error
  // of another type fails the test.
  auto failure = [](auto call) {
    try {
      call();
    } catch (const orvix::NullReferenceError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  // The message depends on the overload: the lookup by id names the id, while the lookup by
  // definition gives the same text for a removed group as for null.
  EXPECT_EQ(failure([&] { tasks->FindByGroup(202); }), "Group id does not exists");
  EXPECT_EQ(failure([&] { tasks->FindByGroup(Catalogue::Ins().groups[1]); }), "GroupDetail is null");
  EXPECT_EQ(failure([&] { tasks->FindByGroup(nullptr); }), "GroupDetail is null");
  // Removing group 202 took its task 3 along.
  EXPECT_FALSE(tasks->Contains(3));

  // Removing an unknown group is no error. After the two calls an empty list exists under 999;
  // at() would throw if there were no entry.
  tasks->RemoveGroup(999);
  tasks->RemoveByGroup(999);
  EXPECT_EQ(tasks->groupDataMap.at(999)->size(), 0u);
  // RemoveByGroup() deletes the tasks but keeps the group, whereas RemoveGroup() drops the group
  // too. The list fetched at the start empties with it, and no tasks remain because task 3 went
  // earlier.
  tasks->RemoveByGroup(101);
  EXPECT_TRUE(list->empty());
  EXPECT_EQ(tasks->datas.Size(), 0u);
  EXPECT_NE(tasks->FindGroup(101), nullptr);
}

TEST_F(PlayerObjectGroups, AddingAnotherObjectForADefinitionReplacesTheOldOneEverywhere) {
  std::shared_ptr<Tasks> tasks = Tasks::Ins();
  std::shared_ptr<Task> old = tasks->Find(1);
  // A second object for definition 1, so it competes with the old one for the same place.
  auto replacement = std::make_shared<Task>(*Catalogue::Ins().tasks[0]);
  tasks->Add(replacement);
  // Adding the same object twice must not list it twice, which the count of 1 below checks.
  tasks->Add(replacement);
  EXPECT_EQ(tasks->Find(1), replacement);
  const TaskPartBase::DataList& list = *tasks->FindByGroup(101);
  // The old object has to leave the group list as well as the lookup by id, or the group would
  // show two tasks for one definition.
  EXPECT_EQ(std::count(list.begin(), list.end(), old), 0);
  EXPECT_EQ(std::count(list.begin(), list.end(), replacement), 1);

  tasks->Remove(replacement);
  EXPECT_FALSE(tasks->Contains(1));
  // Remove() has to update the group list too, leaving task 2 alone in it.
  EXPECT_EQ(DetailIds(*tasks->FindByGroup(101)), std::vector<int>{2});
}

}  // namespace
}  // namespace save_test

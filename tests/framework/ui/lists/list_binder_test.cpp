/*
 * Tests how lists of integers are bound onto item objects: which items are reused, cloned, hidden
 * or destroyed, and in what order the binding happens. The item type writes each value it receives
 * to a shared journal, and the helpers count what is left under a container. One binder is used on
 * its own and is given a container with every call, while the other is a scene component that
 * finds its container and template through its fields. Destruction is deferred to a later point in
 * the frame, so the helpers leave out objects already marked for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/ui/lists/ui_base_list_container.h"
#include "framework/ui/lists/ui_list_container.h"
#include "logged_errors.h"

namespace {

using engine::SceneObject;

// An item that remembers what it was given, and the order of binds across items.
class LabelItem : public orvix::BaseUIData<int> {
 public:
  static void Reflect(engine::TypeInfo<LabelItem>&) {}
  void SetData(int element) override {
    shown = element;
    journal.push_back("set " + std::to_string(element));
  }
  // Starts at -1, a value that no list here contains, so an item that was never bound stands out.
  int shown = -1;
  // Shared by every item and kept for the life of the program, hence the clearing in SetUp.
  inline static std::vector<std::string> journal;
};

// Gives the binder template a concrete type, which it needs to be registered and named in a scene
// file.
class LabelList : public orvix::UIBaseListContainer<int, LabelItem> {
 public:
  static void Reflect(engine::TypeInfo<LabelList>& type) { ReflectBinder(type); }
};

class ListBinderTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The types have to be known by name before a scene that mentions them is loaded.
    engine::types::Register<LabelItem>("LabelItem");
    engine::types::Register<LabelList>("LabelList");
    LabelItem::journal.clear();
  }

  // A container with `count` items named Item0, Item1 ...
  SceneObject& Container(int count) {
    SceneObject& container = engine::World::Get().CreateObject("Container");
    for (int i = 0; i < count; ++i) container.AddChild("Item" + std::to_string(i)).AddComponent<LabelItem>();
    return container;
  }

  // The items on show, leaving out those destroyed earlier in the frame.
  static std::vector<int> Shown(const SceneObject& container) {
    std::vector<int> shown;
    for (LabelItem* item : container.GetComponentsInChildren<LabelItem>(false)) {
      if (!item->Owner().IsDestroying()) shown.push_back(item->shown);
    }
    return shown;
  }
  // Counts hidden children too, unlike Shown, and so tells an item that was hidden from one that
  // was destroyed.
  static int Objects(const SceneObject& container) {
    int alive = 0;
    for (const auto& child : container.Children()) alive += child->IsDestroying() ? 0 : 1;
    return alive;
  }
};

TEST_F(ListBinderTest, ClonesTheFirstItemForALongerListAndBindsInOrder) {
  // Three items meet five values, so all three are reused and two clones are added.
  SceneObject& container = Container(3);
  container.Child(2).SetActive(false);  // a hidden item is found and shown again
  orvix::UIListContainer<int, LabelItem> binder;
  std::vector<std::string> updated;
  // A named vector, since it has to outlive the view that the binder keeps of it and is changed
  // further down.
  std::vector<int> list{10, 11, 12, 13, 14};
  // The callback notes the last journal entry, which shows that it runs straight after its own
  // item is set. Had all items been set first, the first note would read "10 after set 14".
  binder.SetList(&container, list, [&](LabelItem& item) {
    updated.push_back(std::to_string(item.shown) + " after " + LabelItem::journal.back());
  });
  EXPECT_EQ(Objects(container), 5);
  EXPECT_EQ(Shown(container), (std::vector<int>{10, 11, 12, 13, 14}));
  EXPECT_EQ(updated.front(), "10 after set 10");
  EXPECT_EQ(updated.size(), 5u);
  EXPECT_EQ(binder.UIList().size(), 5u);

  // The list is a view: the caller's change shows there, not on the items until the next bind.
  list[0] = 99;
  EXPECT_EQ(binder.List()[0], 99);
  EXPECT_EQ(binder.UIList()[0]->shown, 10);

  // Rebinding the same length makes and destroys nothing.
  binder.SetList(&container, std::vector<int>{1, 2, 3, 4, 5});
  // ChildCount takes in objects that are being destroyed, so 5 shows that none was replaced.
  EXPECT_EQ(container.ChildCount(), 5);
  EXPECT_EQ(Shown(container), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(binder.List().size(), 5u);
}

TEST_F(ListBinderTest, SurplusItemsAreHiddenOrDestroyedButThePlainBinderKeepsItsFirstItem) {
  SceneObject& container = Container(5);
  orvix::UIListContainer<int, LabelItem> binder;
  // By default the three surplus items are hidden and kept, so five objects remain while two are
  // shown.
  binder.SetList(&container, std::vector<int>{1, 2});
  EXPECT_EQ(Shown(container), (std::vector<int>{1, 2}));
  EXPECT_EQ(Objects(container), 5);

  binder.destroyRedundant = true;
  binder.SetList(&container, std::vector<int>{7});
  // Four of the five go, the hidden ones included, and the first takes the 7.
  EXPECT_EQ(Objects(container), 1);
  // Cleared so that the next check sees whether the empty list binds anything.
  LabelItem::journal.clear();
  binder.SetList(&container, std::vector<int>{});
  EXPECT_TRUE(LabelItem::journal.empty());
  // Even with destroyRedundant on, the plain binder keeps the first item for an empty list, since
  // it has no other template to clone from later.
  EXPECT_EQ(Objects(container), 1);
  EXPECT_FALSE(container.Child(0).ActiveSelf());

  // The hidden first item is still the template of the next bind, and the items destroyed earlier in this frame
  // are not bound again.
  binder.SetList(&container, std::vector<int>{4, 5});
  EXPECT_EQ(Shown(container), (std::vector<int>{4, 5}));
  // The result must be the same once the pending destructions have been carried out.
  Frame();
  EXPECT_EQ(Shown(container), (std::vector<int>{4, 5}));
}

TEST_F(ListBinderTest, ReplaceModeBindsFreshClonesAndDestroysTheOldItemsAfterwards) {
  SceneObject& container = Container(2);
  orvix::UIListContainer<int, LabelItem> binder;
  binder.replaceTemplate = true;
  // These pointers are good until the next frame, as destruction is only marked within this one.
  // The test does not touch them after Frame.
  std::vector<LabelItem*> before = container.GetComponentsInChildren<LabelItem>();
  binder.SetList(&container, std::vector<int>{5, 6});
  // Both old items go, although the new list has exactly as many values as there were items.
  EXPECT_TRUE(before[0]->Owner().IsDestroying());
  EXPECT_TRUE(before[1]->Owner().IsDestroying());
  ASSERT_EQ(binder.UIList().size(), 2u);
  for (const auto& item : binder.UIList()) {
    EXPECT_NE(item.Get(), before[0]);
    EXPECT_NE(item.Get(), before[1]);
    EXPECT_TRUE(item->Owner().ActiveSelf());
  }
  EXPECT_EQ(binder.UIList()[0]->shown, 5);
  EXPECT_EQ(binder.UIList()[1]->shown, 6);
  // After the frame the old items are gone, and the clones remain in list order.
  Frame();
  EXPECT_EQ(Shown(container), (std::vector<int>{5, 6}));
}

TEST_F(ListBinderTest, SceneBinderClonesItsTemplateAndMayDestroyEveryItem) {
  // The template sits outside "Items" and is inactive, so it is neither counted nor shown among
  // the list's items.
  WriteContent("scenes/list.json", R"({"objects": [
    {"name": "Root", "components": [{"type": "LabelList", "container": "Items", "template": "Template",
                                     "destroyRedundant": true}],
     "children": [{"name": "Template", "active": false, "components": [{"type": "LabelItem"}]},
                  {"name": "Items", "children": [{"name": "A", "components": [{"type": "LabelItem"}]}]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("list"));
  SceneObject* root = engine::World::Get().FindObject("Root");
  ASSERT_NE(root, nullptr);
  auto* binder = root->GetComponent<LabelList>();
  SceneObject& items = *root->Find("Items");
  binder->SetList(std::vector<int>{1, 2, 3});
  EXPECT_EQ(Shown(items), (std::vector<int>{1, 2, 3}));
  binder->SetList(std::vector<int>{});
  // With its template kept elsewhere, this binder can empty the container completely, where the
  // plain binder would keep one item.
  EXPECT_EQ(Objects(items), 0);
}

TEST_F(ListBinderTest, AMissingContainerBindsNothingAndAMissingTemplateIsReported) {
  orvix::UIListContainer<int, LabelItem> binder;
  // A null container is accepted quietly: no error is expected here, unlike in the next case.
  binder.SetList(nullptr, std::vector<int>{1});
  EXPECT_TRUE(binder.UIList().empty());

  SceneObject& empty = Container(0);
  // An empty container offers nothing to clone. That is logged, and no object is created.
  testing_support::ExpectLoggedError("has no item to copy");
  binder.SetList(&empty, std::vector<int>{1});
  EXPECT_EQ(empty.ChildCount(), 0);
}

TEST_F(ListBinderTest, LighterBindLetsTheCallerBindActiveItems) {
  SceneObject& container = Container(2);
  container.Child(1).SetActive(false);
  orvix::UIListContainer<int, LabelItem> binder;
  std::vector<std::string> calls;
  // A callback that takes the element, the item and the index replaces SetData, which is why the
  // journal stays empty below.
  binder.SetList(&container, std::vector<int>{3, 4}, [&](const int& element, LabelItem&, int index) {
    calls.push_back(std::to_string(index) + ":" + std::to_string(element));
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"0:3", "1:4"}));
  EXPECT_TRUE(LabelItem::journal.empty());
  EXPECT_EQ(container.ChildCount(), 3);  // the hidden item was not gathered, so a clone took place 1
}

}  // namespace

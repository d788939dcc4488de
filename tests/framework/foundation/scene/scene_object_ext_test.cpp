/*
 * Checks the helpers that list, find and remove children and components, destroy objects, delay a
 * call by a frame and keep a tree through a scene load. Removal is deferred, so the tests run a
 * frame between a removal and the check of its result. Helpers that are given a component act on
 * the object that owns it.
 */
#include "framework/foundation/scene/scene_object_ext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/components/collider.h"
#include "framework/foundation/scene/dont_destroy.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/framework_test.h"

namespace {

using engine::SceneObject;
using engine::World;
namespace ext = orvix::SceneObjectExt;
namespace transforms = orvix::TransformExtension;

class SceneHelpers : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The tree is Root with A and B, and Grandchild under A, so Child(0) is A and Child(1) is B
    // until something is removed.
    root = &World::Get().CreateObject("Root");
    root->AddChild("A").AddChild("Grandchild");
    root->AddChild("B");
  }
  // Turns objects into names, so one comparison checks both which objects are there and their
  // order.
  static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) names.push_back(object->Name());
    return names;
  }

  SceneObject* root = nullptr;
};

TEST_F(SceneHelpers, ChildrenAreTheDirectOnesInSiblingOrder) {
  EXPECT_EQ(Names(ext::FindAllChildren(*root)), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Names(transforms::FindAllChildren(*root)), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(ext::FindAllChildren(root->Child(1)).empty());
  EXPECT_EQ(ext::Find(*root, "A/Grandchild"), &root->Child(0).Child(0));
  EXPECT_EQ(ext::Find(*root, "C"), nullptr);
}

TEST_F(SceneHelpers, RemovedChildrenStayUntilTheFrameEnds) {
  ext::RemoveAllChildren(*root);
  // Added after the removal but in the same frame: only the children present at the call are
  // marked, so New outlives A and B.
  root->AddChild("New");
  EXPECT_EQ(Names(ext::FindAllChildren(*root)), (std::vector<std::string>{"A", "B", "New"}));
  Frame();
  EXPECT_EQ(Names(ext::FindAllChildren(*root)), std::vector<std::string>{"New"});

  SceneObject& empty = root->Child(0);
  // Neither an object without children nor an unknown child name is an error; both calls leave the
  // tree as it is.
  ext::RemoveAllChildren(empty);
  transforms::RemoveChild(*root, "Missing");
  Frame();
  EXPECT_EQ(root->ChildCount(), 1);
  transforms::RemoveChild(*root, "New");
  Frame();
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneHelpers, ComponentsAreRemovedAllOrByKind) {
  SceneObject& object = root->Child(1);
  object.AddComponent<engine::BoxCollider>();
  object.AddComponent<engine::SphereCollider>();
  object.AddComponent<engine::BoxCollider>();
  object.AddComponent<orvix::TickInterval>();
  // Takes one box collider only, although the object has two.
  ext::RemoveComponent<engine::BoxCollider>(object);
  Frame();
  EXPECT_EQ(object.GetComponents<engine::BoxCollider>().size(), 1u);
  ext::RemoveComponent<orvix::DontDestroy>(object);  // none there
  // The base type matches the remaining box and the sphere, so just the TickInterval is left.
  ext::RemoveAllComponents<engine::Collider>(object);
  Frame();
  ASSERT_EQ(object.Components().size(), 1u);
  ext::RemoveAllComponents(object);
  Frame();
  EXPECT_TRUE(object.Components().empty());
  // Removing the components, even all of them, leaves the object itself in the tree.
  EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(SceneHelpers, DestroyingThroughAComponentTakesItsWholeObject) {
  auto& ticker = root->Child(0).AddComponent<orvix::TickInterval>();
  ext::RemoveAllChildren(ticker);
  Frame();
  EXPECT_EQ(root->Child(0).ChildCount(), 0);
  // Destroys the object A that holds the ticker, not just the ticker, so only B is left under the
  // root.
  ext::Destroy(ticker);
  Frame();
  EXPECT_EQ(Names(ext::FindAllChildren(*root)), std::vector<std::string>{"B"});
}

TEST_F(SceneHelpers, NextFrameCallsComeOnceAndNotToADeactivatedObject) {
  auto& host = root->Child(0).AddComponent<orvix::TickInterval>();
  int calls = 0;
  ext::CallInNextFrame(host, [&calls] { ++calls; });
  EXPECT_EQ(calls, 0);
  // Three frames, so a call that repeated would be counted more than once.
  Frame(3);
  EXPECT_EQ(calls, 1);

  ext::CallInNextFrame(host, [&calls] { ++calls; });
  // Being inactive for the next frame drops the waiting call for good; it does not arrive late
  // once the object is active again.
  host.Owner().SetActive(false);
  Frame();
  host.Owner().SetActive(true);
  Frame(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpers, DontDestroyKeepsItsTreeThroughASceneLoad) {
  // The component sits on B, a child, yet the whole tree up to Root and including A stays. Scenery
  // has no such component and goes.
  root->Child(1).AddComponent<orvix::DontDestroy>();
  World::Get().CreateObject("Scenery");
  World::Get().ReplaceScene("next", {});
  Frame();
  ASSERT_EQ(World::Get().Roots().size(), 1u);
  EXPECT_EQ(World::Get().Roots()[0].get(), root);
  EXPECT_EQ(root->ChildCount(), 2);
}

}  // namespace

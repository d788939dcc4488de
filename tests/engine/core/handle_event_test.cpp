/*
 * Checks what handles and event listeners do once the object they depend on is gone. Both are tied
 * to an object's lifetime without owning it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace {

struct Thing : engine::Object {
  int value = 3;
};
struct Other : engine::Object {};

}  // namespace

TEST(Handle, DiesWithItsObjectAndNeverNamesASuccessor) {
  auto thing = std::make_unique<Thing>();
  engine::Handle<Thing> handle = thing.get();
  engine::Handle<engine::Object> base = handle;
  EXPECT_EQ(handle->value, 3);
  EXPECT_TRUE(engine::HandleCast<Thing>(base));
  EXPECT_FALSE(engine::HandleCast<Other>(base));
  thing.reset();
  auto successor = std::make_unique<Thing>();  // likely takes the same slot
  // Even if the successor sits in the same slot, the old handle must read as empty; using it
  // throws instead of reaching the new object.
  EXPECT_FALSE(handle);
  EXPECT_THROW((void)handle->value, engine::DeadHandleError);
  EXPECT_FALSE(engine::Handle<Thing>());
}

TEST(Event, RaisesOverASnapshotAndDropsDeadOrRemovedOwners) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  auto object = std::make_unique<Thing>();
  auto shared = std::make_shared<int>(0);
  int key = 0;
  event.Add([&](int v) { calls.push_back("object " + std::to_string(v)); }, object.get());
  event.Add([&](int v) { calls.push_back("shared " + std::to_string(v)); }, shared);
  event.Add(
      [&](int) {
        calls.push_back("remover");
        // Takes out both listeners under this key, the running one included. "after" is then
        // skipped although the raise had begun, while "late", added during the raise, waits for
        // the next one.
        event.RemoveOwner(&key);
        event.Add([&](int) { calls.push_back("late"); });
      },
      engine::ListenerOwner::Key(&key));
  event.Add([&](int) { calls.push_back("after"); }, engine::ListenerOwner::Key(&key));
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"object 1", "shared 1", "remover"}));

  calls.clear();
  object.reset();
  shared.reset();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));

  // Assigning a callable replaces the listeners held so far, so "late" is silent.
  event = [&](int) { calls.push_back("only"); };
  calls.clear();
  event(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

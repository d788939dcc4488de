/*
 * Sends named UI events and messages and checks who hears them, in which order and for how long.
 * Listeners written in code add lines to the shared journal or to a local list, while the scene
 * listener writes through the Note method of a PhaseLog on its own object. The fixture registers
 * PhaseLog, which also empties the journal, so entries from one test do not reach the next.
 */
#include "engine/surfaces/ui_events.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_loader.h"
#include "engine/surfaces/ui_event_sender.h"
#include "engine/surfaces/ui_messages.h"
#include "scene_fixture.h"
#include "surface_journal.h"

namespace {

using engine::UIEvents;
using engine::UIMessage;
using engine::UIMessages;
using surfaces_testing::journal;
using Journal = std::vector<std::string>;

class UIEventsTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    surfaces_testing::RegisterPhaseLog();
  }
};

TEST_F(UIEventsTest, ListenersHearTheirNameUntilRemovedByOwnerOrTheirOwnerDies) {
  int key = 0;
  auto shared = std::make_shared<int>(0);
  // The address of key serves only as an identity for Remove(), while the shared pointer on the
  // next listener ties that one to an object's lifetime.
  UIEvents::Listen("GoToMain", [] { journal.push_back("main"); }, engine::ListenerOwner::Key(&key));
  UIEvents::Listen("GoToMain", [] { journal.push_back("shared"); }, shared);
  UIEvents::Listen("GoToInGame", [] { journal.push_back("level"); });
  // Hears events of any name, after the listeners of the name itself.
  UIEvents::ListenAll([](const std::string& name) { journal.push_back("all " + name); });

  UIEvents::Send("GoToMain");
  EXPECT_EQ(journal, (Journal{"main", "shared", "all GoToMain"}));

  journal.clear();
  UIEvents::Remove(&key);
  // Drops the last reference, which silences the second listener without a call to Remove().
  shared.reset();
  UIEvents::Send("GoToMain");
  UIEvents::Send("Unheard");
  EXPECT_EQ(journal, (Journal{"all GoToMain", "all Unheard"}));
}

TEST_F(UIEventsTest, SceneListenerReactsOnlyWhileEnabled) {
  WriteContent("scenes/listener.json", R"({"objects": [{"name": "Home", "components": [{"type": "PhaseLog"},
    {"type": "UIEventListener", "eventName": "GoToMain", "onEvent": [{"target": ".", "method": "Note", "argument": "on"}]},
    {"type": "UIEventSender", "eventName": "GoToMain"}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("listener"));
  engine::SceneObject& home = *engine::World::Get().FindObject("Home");
  // Clears away the hooks that ran during loading, so that the journal holds only what the sends
  // and the switch below cause.
  journal.clear();
  home.GetComponent<engine::UIEventSender>()->Send();
  home.SetActive(false);
  // Sent while the object is inactive, so it is lost and not kept for later: of three sends, two
  // leave "Home on".
  UIEvents::Send("GoToMain");
  home.SetActive(true);
  UIEvents::Send("GoToMain");
  EXPECT_EQ(journal, (Journal{"Home on", "Home enable", "Home on"}));
}

TEST_F(UIEventsTest, MessagesCarryTheirPayloadToListenersOfTheirName) {
  std::vector<UIMessage> heard;
  int owner = 0;
  UIMessages::Listen(
      "progressUpdate", [&](const UIMessage& m) { heard.push_back(m); }, engine::ListenerOwner::Key(&owner));
  UIMessages::Send("progressUpdate", UIMessage{"", 0.5f});
  // Another name, so the listener above does not hear it. With the send after Remove() lost as
  // well, one message of three is left.
  UIMessages::Send("bootStatus", "Signing in");
  UIMessages::Remove(&owner);
  UIMessages::Send("progressUpdate", UIMessage{"", 1.f});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].progress, 0.5f);
  EXPECT_EQ(heard[0].content, "");
}

}  // namespace

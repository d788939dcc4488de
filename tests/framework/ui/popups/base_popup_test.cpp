/*
 * Checks the life of a popup from the call that shows it to the end of its hide, and how the show
 * methods share the queue. The test popups write their hooks to one journal under a title taken
 * from their parameters, so the order of events can be compared as a list. The fixture loads a
 * canvas with a registry that maps popup names to templates, and showing by name depends on it.
 * Since showing and hiding take time, a test lets frames pass before it looks at the outcome.
 */
#include "framework/ui/popups/base_popup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/surfaces/popups.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/framework_test.h"

namespace {

using orvix::BasePopup;
using orvix::PopupShowMethod;

// One journal for all popups in the program, so SetUp empties it before each test.
std::vector<std::string> journal;

// A popup class that writes its hooks down under the title its parameters give.
class NoticePopup : public BasePopup {
 public:
  static void Reflect(engine::TypeInfo<NoticePopup>& type) { type.Base<BasePopup>(); }
  void SetParams(const orvix::PopupParams& params) override {
    // The cast needs a std::string exactly; a plain string literal would arrive as a char pointer
    // and make it throw. The callers below therefore wrap their titles.
    title = std::any_cast<std::string>(params.at(0));
    journal.push_back(title + " params");
  }
  void OnShow() override { journal.push_back(title + " show"); }
  void OnShowDone() override { journal.push_back(title + " shown"); }
  void OnWillHide() override { journal.push_back(title + " hiding"); }
  // Stands until the parameters arrive, so a hook that ran too early would be written down as "?
  // show".
  std::string title = "?";
};

// One whose OnHide leaves out the base, so onHide never runs.
class SilentPopup : public BasePopup {
 public:
  static void Reflect(engine::TypeInfo<SilentPopup>& type) { type.Base<BasePopup>(); }
  void OnHide() override {}
};

class BasePopupTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<NoticePopup>("NoticePopup");
    engine::types::Register<SilentPopup>("SilentPopup");
    journal.clear();
    // The template holds the engine's popup beside the test's own class, and the two work on the
    // same object.
    WriteContent("templates/popups/notice.json", R"({"name": "Notice",
      "components": [{"type": "RectTransform"}, {"type": "Popup"}, {"type": "NoticePopup"}]})");
    WriteContent("templates/popups/silent.json", R"({"name": "Silent",
      "components": [{"type": "RectTransform"}, {"type": "Popup"}, {"type": "SilentPopup"}]})");
    // "Notice" and "Silent" are the names that the Show calls use; "Missing" is left out on
    // purpose for the error test.
    WriteContent("scenes/popups.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "popups/notice"},
                                             {"name": "Silent", "template": "popups/silent"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("popups"));
    Frame();
  }

  static NoticePopup* Notice(const std::string& title, PopupShowMethod method) {
    return BasePopup::ShowWithParamsAndMethod<NoticePopup>("Notice", method, {std::string(title)});
  }
  // Long enough for any show or hide animation to end.
  void Settle() { Frame(30); }
  // Asks the engine's popup component on the same object, so it tells what is visible and not what
  // was requested.
  static bool Seen(const BasePopup* popup) { return popup->Owner().GetComponent<engine::Popup>()->IsVisible(); }
};

TEST_F(BasePopupTest, ParametersArriveBeforeTheShowAndOnHideRunsWhenTheHideEnds) {
  NoticePopup* popup = BasePopup::ShowWithParams<NoticePopup>("Notice", {std::string("A")});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->PopupHandle().IsQueued());  // ShowWithParams queues
  int hidden = 0;
  // Set after the show call and before any frame has passed, which is early enough because it is
  // used when the hide ends.
  popup->onHide = [&] { ++hidden; };
  Settle();
  popup->Hide();
  Settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"A params", "A show", "A shown", "A hiding"}));
  // Exactly one call is expected, although many frames pass after the hide.
  EXPECT_EQ(hidden, 1);

  SilentPopup* silent = BasePopup::Show<SilentPopup>("Silent", PopupShowMethod::NO_QUEUE);
  silent->onHide = [&] { ++hidden; };
  Settle();
  silent->Hide();
  Settle();
  // The count stays at 1: the silent popup adds nothing, since calling onHide is the work of the
  // base OnHide that it skips.
  EXPECT_EQ(hidden, 1);
}

TEST_F(BasePopupTest, AnUnknownNameThrowsAndCreatesNothing) {
  try {
    BasePopup::ShowWithParams("Missing", {1});
    // Reached only if nothing was thrown, so a silent return fails the test as well.
    FAIL() << "expected an error";
  } catch (const orvix::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Popup Missing does not exist!");
  }
  EXPECT_THROW(BasePopup::Show("Missing", PopupShowMethod::QUEUE), orvix::NullReferenceError);
  // Neither failed call may leave an entry in the queue, where it would hold up later popups.
  EXPECT_EQ(engine::Popups::QueueCount(), 0);
}

TEST_F(BasePopupTest, QueueEmptyWaitsForEveryQueuedPopupButNotForOneOnTop) {
  // This one is shown outside the queue and stays open to the end, so every later step also proves
  // that it blocks nothing.
  NoticePopup* over = Notice("over", PopupShowMethod::NO_QUEUE);
  NoticePopup* now = Notice("now", PopupShowMethod::QUEUE_EMPTY);
  Settle();
  EXPECT_TRUE(Seen(over));
  EXPECT_TRUE(Seen(now));  // an empty queue: it joins and shows at once
  now->Hide();
  Settle();

  // Two popups are queued and two wait for an empty queue. Hiding "first" leaves "second" in the
  // queue, so "early" still waits; hiding "second" lets "early" in, and "late" has to wait for
  // that one in turn.
  NoticePopup* first = Notice("first", PopupShowMethod::QUEUE);
  NoticePopup* second = Notice("second", PopupShowMethod::QUEUE);
  NoticePopup* early = Notice("early", PopupShowMethod::QUEUE_EMPTY);
  NoticePopup* late = Notice("late", PopupShowMethod::QUEUE_EMPTY);
  Settle();
  first->Hide();
  Settle();
  EXPECT_TRUE(Seen(second));
  EXPECT_FALSE(Seen(early));
  second->Hide();
  Settle();
  EXPECT_TRUE(Seen(early));
  EXPECT_FALSE(Seen(late));  // the first waiter filled the queue again
  early->Hide();
  Settle();
  EXPECT_TRUE(Seen(late));
  // The one entry is "late" itself; "over" is still on screen but does not count.
  EXPECT_EQ(engine::Popups::QueueCount(), 1);
}

}  // namespace

/*
 * Checks the observer side of a saved part through Counter: who is told on subscribing, which
 * scopes reach whom, and what an exception from an observer leaves behind. Watcher records each
 * notification it gets, while plain handlers add to the shared handlerCalls, which a test has to
 * reset before counting.
 */
#include "framework/data/save/base_user_data.h"

#include <gtest/gtest.h>

#include "framework/data/values/invalid_cast.h"
#include "save_parts.h"

namespace save_test {
namespace {

struct Watcher : orvix::IObserver {
  void OnNotify(orvix::IObservable&, std::span<const std::string> scopes) override {
    // Recorded before the throw, so a throwing watcher still shows that it was reached.
    calls.emplace_back(scopes.begin(), scopes.end());
    if (throwing) throw std::runtime_error("watcher failed");
  }
  std::vector<std::vector<std::string>> calls;
  bool throwing = false;
};

int handlerCalls = 0;
void CountCall(orvix::BaseUserData&) { ++handlerCalls; }

class SavedPart : public SaveStoreTest {};

TEST_F(SavedPart, SubscribersAreToldAtOnceAndOnEveryChange) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  Watcher plain, scoped;
  counter->Subscribe(plain);
  EXPECT_EQ(plain.calls, (std::vector<std::vector<std::string>>{{}}));
  counter->Subscribe(scoped, {"7"});
  EXPECT_EQ(scoped.calls.size(), 1u);

  handlerCalls = 0;
  auto handler = orvix::BaseUserData::Handler::Of(&CountCall);
  counter->Subscribe("7", handler, false);
  EXPECT_EQ(handlerCalls, 0);
  // The last argument asks for an immediate call, so the count goes from 0 to 1 here and stayed at
  // 0 for the subscription above.
  counter->Subscribe("8", handler, true);
  EXPECT_EQ(handlerCalls, 1);

  // Without scopes only the watcher that named none is told: plain goes to 2 calls, scoped stays
  // at 1.
  counter->DirtyAndNotify();
  EXPECT_TRUE(counter->dirty);
  EXPECT_EQ(plain.calls.size(), 2u);
  EXPECT_EQ(scoped.calls.size(), 1u);
  counter->SaveAndNotify({"7"});
  EXPECT_FALSE(counter->dirty);
  EXPECT_EQ(scoped.calls.back(), std::vector<std::string>{"7"});
  EXPECT_EQ(handlerCalls, 2);

  counter->Unsubscribe(scoped);
  counter->Unsubscribe("7", handler);
  counter->Notify({"7"});
  EXPECT_EQ(scoped.calls.size(), 2u);
  EXPECT_EQ(handlerCalls, 2);
}

TEST_F(SavedPart, AFailingObserverReachesTheCallerAfterTheWorkIsDone) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  Watcher failing;
  failing.throwing = true;
  // The exception comes from the immediate first call, yet the watcher stays subscribed, which is
  // why the later notifications throw too.
  EXPECT_THROW(counter->Subscribe(failing, {"x"}), std::runtime_error);
  counter->count = 3;
  EXPECT_THROW(counter->SaveAndNotify({"x"}), std::runtime_error);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(3));
  EXPECT_THROW(counter->DirtyAndNotify({"x"}), std::runtime_error);
  EXPECT_TRUE(counter->dirty);
}

TEST_F(SavedPart, AProtectedStatTakesWholeNumbersOnly) {
  EXPECT_EQ(orvix::SafeStatData(orvix::StatValue(12)).value.Value(), 12);
  EXPECT_THROW(orvix::SafeStatData(orvix::StatValue(1.5f)), orvix::InvalidCastError);
}

}  // namespace
}  // namespace save_test

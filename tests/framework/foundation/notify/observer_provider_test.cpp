/*
 * Records the calls an observer provider makes and compares their exact order. Observers and
 * handlers are both subscribed under scope names, and both write to one journal owned by the
 * fixture. Notify walks the scopes it is given, calling the observers of a scope before its
 * handlers. The later tests cover duplicate and removed subscriptions, an observer that throws,
 * and subscriptions changed from inside a call.
 */
#include "framework/foundation/notify/observer_provider.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvix {
namespace {

struct Subject : IObservable {
  int value = 0;
};

// Every call goes into one shared journal, so the order across observers and handlers shows.
using Journal = std::vector<std::string>;

// Writes its name and every scope it was handed, each followed by a semicolon, as in "A(a;b;)".
// The entry is made before the optional hook runs, so a hook that throws or changes subscriptions
// still leaves a trace.
struct Watcher : IObserver {
  Watcher(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
  void OnNotify(IObservable&, std::span<const std::string> scopes) override {
    std::string entry = name + "(";
    for (const std::string& scope : scopes) entry += scope + ";";
    journal.push_back(entry + ")");
    if (onNotify) onNotify();
  }
  std::string name;
  Journal& journal;
  std::function<void()> onNotify;
};

// Has two methods of the same signature, so tests can tell handlers apart by method as well as by
// object.
struct HandlerOwner {
  explicit HandlerOwner(Journal& journal) : journal(journal) {}
  void Changed(Subject&) { journal.push_back("handler"); }
  void Other(Subject&) { journal.push_back("other"); }
  Journal& journal;
};

class ObserverProviderTest : public testing::Test {
 protected:
  // Declared before the watchers and the owner, which keep references to it and are built after
  // it.
  Journal journal;
  Subject subject;
  ObserverProvider<Subject> provider;
  Watcher a{"A", journal};
  Watcher b{"B", journal};
  HandlerOwner owner{journal};
};

TEST_F(ObserverProviderTest, VisitsScopesInOrderTellingEachObserverOnce) {
  provider.Subscribe(a, {"a", "b"});
  provider.Subscribe(b, {"b"});
  provider.Subcribe("a", ObserverProvider<Subject>::Handler::Bind(owner, &HandlerOwner::Changed));
  provider.Subcribe("b", ObserverProvider<Subject>::Handler::Bind(owner, &HandlerOwner::Other));
  // Scope "a" tells A and then runs its handler. In scope "b" A is passed over because it has been
  // told already, so B and the other handler follow. Both observers receive the full scope list,
  // not just the scope that reached them.
  provider.Notify(subject, {"a", "b"});
  EXPECT_EQ(journal, (Journal{"A(a;b;)", "handler", "B(a;b;)", "other"}));
}

TEST_F(ObserverProviderTest, NoScopesMeansTheUnnamedScopeWithAnEmptyArray) {
  provider.Subscribe(a);
  provider.Subscribe(b, {"x"});
  provider.Subcribe("", ObserverProvider<Subject>::Handler::Bind(owner, &HandlerOwner::Changed));
  // A call without scopes reaches what was subscribed under the empty name; B, subscribed under
  // "x", hears nothing.
  provider.Notify(subject);
  EXPECT_EQ(journal, (Journal{"A()", "handler"}));
}

TEST_F(ObserverProviderTest, RepeatedScopeTellsObserversOnceAndRunsHandlersEachTime) {
  provider.Subscribe(a, {"a"});
  provider.Subcribe("a", ObserverProvider<Subject>::Handler::Bind(owner, &HandlerOwner::Changed));
  // The repeated name still shows twice in the list passed to A, although A is called once.
  provider.Notify(subject, {"a", "a"});
  EXPECT_EQ(journal, (Journal{"A(a;a;)", "handler", "handler"}));
}

TEST_F(ObserverProviderTest, FirstPutsANewObserverInFrontButNeverMovesOne) {
  provider.Subscribe(a, {"s"});
  // B goes ahead of A because it is new to the scope. The two calls after it find their observers
  // already there and change nothing, whatever the flag says.
  provider.Subscribe(b, true, {"s"});
  provider.Subscribe(b, false, {"s"});
  provider.Subscribe(a, true, {"s"});
  EXPECT_EQ(provider.ObserversByScope("s"), (std::vector<IObserver*>{&b, &a}));
  provider.Notify(subject, {"s"});
  EXPECT_EQ(journal, (Journal{"B(s;)", "A(s;)"}));
}

TEST_F(ObserverProviderTest, SubscriptionsAreUniqueAndRemovable) {
  using Handler = ObserverProvider<Subject>::Handler;
  provider.Subscribe(a, {"x"});
  provider.Subscribe(a, {"x", "y"});
  EXPECT_EQ(provider.ObserversByScope("x").size(), 1u);
  // Without a scope, the observer is removed from every scope it was in.
  provider.Unsubscribe(a);
  EXPECT_TRUE(provider.ObserversByScope("x").empty());
  EXPECT_TRUE(provider.ObserversByScope("y").empty());

  provider.Subcribe("x", Handler::Bind(owner, &HandlerOwner::Changed));
  // The same object and method count as the same handler, so this adds nothing, while another
  // method on the same object does.
  provider.Subcribe("x", Handler::Bind(owner, &HandlerOwner::Changed));
  provider.Subcribe("x", Handler::Bind(owner, &HandlerOwner::Other));
  EXPECT_EQ(provider.HandlersByScope("x").size(), 2u);
  // Removal is tied to the scope: the handler was never under "y", so both under "x" stay.
  provider.Unsubscribe("y", Handler::Bind(owner, &HandlerOwner::Changed));
  EXPECT_EQ(provider.HandlersByScope("x").size(), 2u);
  provider.Unsubscribe("x", Handler::Bind(owner, &HandlerOwner::Changed));
  provider.Notify(subject, {"x"});
  EXPECT_EQ(journal, (Journal{"other"}));
}

TEST_F(ObserverProviderTest, HandlersOfOtherObjectsOrFreeFunctionsAreDistinct) {
  using Handler = ObserverProvider<Subject>::Handler;
  HandlerOwner second{journal};
  // Static so that the lambda can count without a capture, and set to zero again because its value
  // would survive a repeated run of the test.
  static int freeCalls = 0;
  freeCalls = 0;
  provider.Subcribe("x", Handler::Bind(owner, &HandlerOwner::Changed));
  provider.Subcribe("x", Handler::Bind(second, &HandlerOwner::Changed));
  provider.Subcribe("x", Handler::Of([](Subject&) { ++freeCalls; }));
  EXPECT_EQ(provider.HandlersByScope("x").size(), 3u);
  provider.Notify(subject, {"x"});
  EXPECT_EQ(journal, (Journal{"handler", "handler"}));
  EXPECT_EQ(freeCalls, 1);
}

TEST_F(ObserverProviderTest, AThrowingObserverStopsTheCall) {
  provider.Subscribe(a, {"s"});
  provider.Subscribe(b, {"s"});
  a.onNotify = [] { throw std::runtime_error("broken"); };
  // The exception passes through Notify to the caller, so B is never reached. Both subscriptions
  // remain for the next call.
  EXPECT_THROW(provider.Notify(subject, {"s"}), std::runtime_error);
  EXPECT_EQ(journal, (Journal{"A(s;)"}));
  EXPECT_EQ(provider.ObserversByScope("s").size(), 2u);
}

TEST_F(ObserverProviderTest, ChangesDuringACallTakeEffectFromTheNextScope) {
  Watcher c{"C", journal};
  provider.Subscribe(a, {"first"});
  provider.Subscribe(b, {"first", "second"});
  // Runs while the first scope is being visited. A removes itself, C joins both scopes and B
  // leaves, yet the first scope finishes with the observers it started with.
  a.onNotify = [&] {
    provider.Unsubscribe(a);
    provider.Subscribe(c, {"first", "second"});
    provider.Unsubscribe(b);
  };
  provider.Notify(subject, {"first", "second"});
  // B was in the first scope's copy; C joins in time for the second, B has left it.
  EXPECT_EQ(journal, (Journal{"A(first;second;)", "B(first;second;)", "C(first;second;)"}));
}

}  // namespace
}  // namespace orvix

#include "engine/device/plugin_bridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/main_thread.h"
#include "engine/scene/component.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::TypeInfo;
using engine::Value;
using engine::World;
using testing::ElementsAre;

// Records the messages it gets, and the thread they came on.
class MessageLog : public Component {
 public:
  // The names given here are the ones a message can address.
  static void Reflect(TypeInfo<MessageLog>& type) {
    type.Base<Component>()
        .Method("OnCompleted", &MessageLog::OnCompleted)
        .Method("OnInit", &MessageLog::OnInit)
        .Method("Fail", &MessageLog::Fail);
  }
  void OnCompleted(std::string text) {
    received.push_back(text);
    // Taken on delivery, so it tells which thread ran the method, not which one sent the message.
    onMainThread = engine::IsMainThread();
  }
  void OnInit() { received.push_back("init"); }
  void Fail(std::string) { throw std::runtime_error("bad payload"); }

  std::vector<std::string> received;
  bool onMainThread = false;
};

// Reflects no methods of its own, so a message has to pass over it to a later component.
class Silent : public Component {
 public:
  static void Reflect(TypeInfo<Silent>& type) { type.Base<Component>(); }
};

class PluginBridgeTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::types::Register<Component>("Component");
    engine::types::Register<MessageLog>("MessageLog");
    engine::types::Register<Silent>("BridgeSilent");
    engine::ForgetNativeClasses();
  }
  void TearDown() override {
    engine::ForgetNativeClasses();
    SceneTest::TearDown();
  }

  // A root with a component lacking the methods before two that have them.
  MessageLog& MakeReceiver(const std::string& name) {
    SceneObject& object = World::Get().CreateObject(name);
    object.AddComponent<Silent>();
    MessageLog& first = object.AddComponent<MessageLog>();
    object.AddComponent<MessageLog>();
    // This is the component a message should reach; the second MessageLog is there to show that
    // delivery stops at the first match.
    return first;
  }
};

TEST_F(PluginBridgeTest, AMessageCallsTheMethodOfTheFirstComponentThatHasIt) {
  SceneObject& inactive = World::Get().CreateObject("ConsentInfoUpdator");
  MessageLog& hidden = inactive.AddComponent<MessageLog>();
  // This object has the same name and was created first, so the message arrives at the other one
  // only if inactive objects are skipped.
  inactive.SetActive(false);
  MessageLog& receiver = MakeReceiver("ConsentInfoUpdator");
  MessageLog& second = *receiver.Owner().GetComponents<MessageLog>()[1];
  // A disabled component still gets messages; what counts is that its object is active.
  receiver.SetEnabled(false);

  engine::SendMessageToObject("ConsentInfoUpdator", "OnCompleted", "1111111111");
  // OnInit takes no parameter, so the text is dropped and the method is called all the same.
  engine::SendMessageToObject("ConsentInfoUpdator", "OnInit", "ignored");

  EXPECT_THAT(receiver.received, ElementsAre("1111111111", "init"));
  EXPECT_TRUE(second.received.empty());
  EXPECT_TRUE(hidden.received.empty());
}

TEST_F(PluginBridgeTest, UndeliverableMessagesAreLogged) {
  // The child has a component with OnCompleted, so the message to it fails only because names are
  // looked up among root objects.
  MakeReceiver("Orvix_NativeAdmob").Owner().AddChild("Child").AddComponent<MessageLog>();
  testing_support::ExpectLoggedError("\"Nobody\": no active object");
  engine::SendMessageToObject("Nobody", "OnCompleted", "x");
  testing_support::ExpectLoggedError("\"Child\": no active object");
  engine::SendMessageToObject("Child", "OnCompleted", "x");
  testing_support::ExpectLoggedError("none of its components has that method");
  engine::SendMessageToObject("Orvix_NativeAdmob", "OnAdLoaded", "x");
  // An exception thrown by the method is logged with its text and does not reach the sender.
  testing_support::ExpectLoggedError("Message Fail to \"Orvix_NativeAdmob\" failed: bad payload");
  engine::SendMessageToObject("Orvix_NativeAdmob", "Fail", "x");
}

TEST_F(PluginBridgeTest, AMessageFromAnotherThreadIsDeliveredOnTheMainThread) {
  MessageLog& receiver = MakeReceiver("Orvix_NativeAdmob");
  // The join ends the sending thread before the next check, so an empty list means the message is
  // queued, not merely slow to arrive.
  std::thread([] { engine::SendMessageToObject("Orvix_NativeAdmob", "OnCompleted", "from Java"); }).join();
  EXPECT_TRUE(receiver.received.empty());
  engine::RunPostedWork();
  EXPECT_THAT(receiver.received, ElementsAre("from Java"));
  EXPECT_TRUE(receiver.onMainThread);
}

TEST_F(PluginBridgeTest, NativeCallsReachTheRegisteredStandInOrAreErrors) {
  std::vector<Value> seen;
  engine::RegisterNativeClass("com.example.Helper").Method("IsReady", [&](const engine::NativeArguments& arguments) {
    // A call without arguments makes at(0) throw std::out_of_range, which the last check of this
    // test relies on.
    seen = arguments;
    return Value(arguments.at(0).AsInt() == 1);
  });

  // The first argument is 1, so the answer is true; the three values must arrive in order and with
  // their kinds intact.
  EXPECT_EQ(engine::CallNativeStatic("com.example.Helper", "IsReady", {1, "unit", true}), Value(true));
  EXPECT_EQ(seen, (std::vector<Value>{1, "unit", true}));

  testing_support::ExpectLoggedError("com.example.Missing.IsReady: no such class");
  // An unknown class or method is logged and gives a null value, so the caller carries on.
  EXPECT_TRUE(engine::CallNativeStatic("com.example.Missing", "IsReady").IsNull());
  testing_support::ExpectLoggedError("com.example.Helper.Show: the class has no such method");
  EXPECT_TRUE(engine::CallNativeStatic("com.example.Helper", "Show").IsNull());
  // A failure of the plug-in itself reaches the caller.
  EXPECT_THROW(engine::CallNativeStatic("com.example.Helper", "IsReady"), std::out_of_range);
}

TEST_F(PluginBridgeTest, AStandInAnswersTwoFramesAfterTheCallAndNeverInsideIt) {
  MessageLog& receiver = MakeReceiver("ConsentInfoUpdator");
  engine::RegisterNativeClass("com.example.Consent")
      .Method("UpdateConsentInfo",
              [](const engine::NativeArguments&) {
                // Asking for no delay still waits the minimum.
                engine::SendMessageLater("ConsentInfoUpdator", "OnCompleted", "later", 0);
                return Value();
              })
      .Method("AnswerAtOnce", [](const engine::NativeArguments&) {
        engine::SendMessageToObject("ConsentInfoUpdator", "OnCompleted", "too soon");
        return Value();
      });

  engine::CallNativeStatic("com.example.Consent", "UpdateConsentInfo");
  EXPECT_TRUE(receiver.received.empty());
  // The delay of 0 is raised to two frames: nothing has come after the first, and the message is
  // there after the second.
  Frame();
  EXPECT_TRUE(receiver.received.empty());
  Frame();
  EXPECT_THAT(receiver.received, ElementsAre("later"));

  // A stand-in that answers inside the call is a fault; its answer still comes later.
  testing_support::ExpectLoggedError("com.example.Consent.AnswerAtOnce answered inside the call");
  engine::CallNativeStatic("com.example.Consent", "AnswerAtOnce");
  // The list is unchanged because the early answer was held back; the two frames below deliver it.
  EXPECT_THAT(receiver.received, ElementsAre("later"));
  Frame(2);
  EXPECT_THAT(receiver.received, ElementsAre("later", "too soon"));
}

}  // namespace

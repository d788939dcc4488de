#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/device/link_opener.h"
#include "engine/device/plugin_bridge.h"
#include "framework/foundation/platform/android_util.h"
#include "framework/foundation/platform/app_display.h"
#include "framework/foundation/platform/application_ext.h"
#include "framework/foundation/platform/class_factory.h"
#include "framework/foundation/platform/clipboard.h"
#include "framework/foundation/platform/fake_name.h"
#include "framework/foundation/platform/serialize_helper.h"
#include "framework/foundation/platform/type_ext.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

struct Item {
  // The names given here are the JSON member names, and their order is the order in which they are
  // written.
  static void Reflect(engine::TypeInfo<Item>& type) { type.Field("name", &Item::name).Field("count", &Item::count); }
  // Makes the type polymorphic, which the dynamic_cast in the factory test needs, and lets a Sword
  // be deleted through an Item pointer.
  virtual ~Item() = default;
  std::string name = "none";
  int count = 0;
};

struct Sword : Item {
  // Naming the base first puts the inherited fields ahead of edge in the JSON text.
  static void Reflect(engine::TypeInfo<Sword>& type) { type.Base<Item>().Field("edge", &Sword::edge); }
  float edge = 1;
};

// Registered like the others but not derived from Item, which lets the factory test ask for a type
// that exists and does not fit.
struct Stranger {
  static void Reflect(engine::TypeInfo<Stranger>&) {}
};

class PlatformHelpers : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<Item>("Gear");
    engine::types::Register<Sword>("Sword");
    engine::types::Register<Stranger>("Stranger");
  }
  // The handlers registered by tests refer to their local variables, so they must be gone before
  // another test can trigger them.
  void TearDown() override {
    engine::ForgetNativeClasses();
    engine::SetLinkHandler({});
    FrameworkTest::TearDown();
  }
};

TEST_F(PlatformHelpers, TextListsReachThePluginAsStringArrays) {
  engine::NativeArguments received;
  engine::RegisterNativeClass("com.orvix.ads.NativeAds").Method("init", [&](const engine::NativeArguments& args) {
    received = args;
    return engine::Value();
  });
  // Kept in a variable because the call converts the string lists in place, which the checks
  // further down read back.
  AndroidUtil::CallArguments args = {std::vector<std::string>{"unit-1", "unit-2"}, std::string("key"),
                                     std::vector<std::string>{"x"}, true, 3};
  AndroidUtil::CallJavaStaticMethod("com.orvix.ads.NativeAds", "init", args);
  const engine::Value units = engine::Value(engine::Value::Array{"unit-1", "unit-2"});
  EXPECT_EQ(received, (engine::NativeArguments{units, "key", engine::Value(engine::Value::Array{"x"}), true, 3}));
  // The caller's array holds the converted lists afterwards.
  ASSERT_NE(std::any_cast<engine::Value>(&args[0]), nullptr);
  EXPECT_EQ(std::any_cast<engine::Value>(args[0]), units);

  // An argument that holds no value at all is refused with an exception.
  AndroidUtil::CallArguments missing = {std::any()};
  EXPECT_THROW(AndroidUtil::CallJavaStaticMethod("com.orvix.ads.NativeAds", "init", missing), std::invalid_argument);
}

TEST_F(PlatformHelpers, TypedCallsAnswerAndPassArgumentsAsTheyAre) {
  engine::RegisterNativeClass("com.orvix.ads.NativeAds")
      .Method("isReady",
              [](const engine::NativeArguments& args) { return engine::Value(args.at(0).AsString() == "u"); })
      .Method("fail", [](const engine::NativeArguments&) -> engine::Value { throw std::runtime_error("plug-in"); });
  EXPECT_TRUE(AndroidUtil::CallJavaStaticMethod<bool>("com.orvix.ads.NativeAds", "isReady", {std::string("u")}));
  EXPECT_FALSE(AndroidUtil::CallJavaStaticMethod<bool>("com.orvix.ads.NativeAds", "isReady", {std::string("v")}));
  // The typed call does not convert string lists as the untyped one does, so a list is an invalid
  // argument here.
  EXPECT_THROW(
      AndroidUtil::CallJavaStaticMethod<bool>("com.orvix.ads.NativeAds", "isReady", {std::vector<std::string>{"u"}}),
      std::invalid_argument);
  // An exception thrown inside the plug-in method reaches the caller with its type unchanged.
  EXPECT_THROW(AndroidUtil::CallJavaStaticMethod<bool>("com.orvix.ads.NativeAds", "fail", {}), std::runtime_error);
  // Calling a class nobody registered does two things, it logs an error naming the class and it
  // throws, so the log entry has to be expected beforehand.
  testing_support::ExpectLoggedError("com.orvix.Missing");
  EXPECT_THROW(AndroidUtil::CallJavaStaticMethod<bool>("com.orvix.Missing", "isReady", {}), engine::ValueError);
}

TEST_F(PlatformHelpers, ClassFactoryMakesRegisteredRecordsByName) {
  std::shared_ptr<Item> sword = ClassFactory::CreateInstance<Item>("Sword");
  ASSERT_NE(sword, nullptr);
  // The pointer is typed as Item, so the cast is what proves that the derived record was made.
  EXPECT_NE(dynamic_cast<Sword*>(sword.get()), nullptr);
  EXPECT_EQ(sword->name, "none");
  // An unknown name gives null, while a known name of an unrelated type throws; callers have to
  // handle the two cases separately.
  EXPECT_EQ(ClassFactory::CreateInstance<Item>("Shield"), nullptr);
  EXPECT_THROW(ClassFactory::CreateInstance<Item>("Stranger"), ClassFactory::InvalidCastError);
}

TEST_F(PlatformHelpers, SerializeHelperWritesAndReadsByFieldName) {
  Sword sword;
  sword.name = "blade";
  sword.count = 2;
  sword.edge = 0.5f;
  const std::string json = SerializeHelper::Serialize(sword);
  EXPECT_EQ(json, R"({"name":"blade","count":2,"edge":0.5})");
  Sword back = SerializeHelper::Deserialize<Sword>(json);
  EXPECT_EQ(back.name, "blade");
  EXPECT_EQ(back.count, 2);
  EXPECT_EQ(back.edge, 0.5f);

  // Another shape is not an error: what came before the mismatch is kept, unknown members are skipped.
  Sword partial = SerializeHelper::Deserialize<Sword>(R"({"extra":1,"name":"half","count":"many","edge":3})");
  EXPECT_EQ(partial.name, "half");
  EXPECT_EQ(partial.count, 0);
  EXPECT_EQ(partial.edge, 1);
  // Valid JSON of the wrong kind yields a record with its defaults; just text that cannot be
  // parsed throws.
  EXPECT_EQ(SerializeHelper::Deserialize<Sword>("[1,2]").name, "none");
  EXPECT_THROW(SerializeHelper::Deserialize<Sword>("not json"), engine::JsonError);
}

TEST_F(PlatformHelpers, StoreReviewOpensTheStorePageOfThisApp) {
  std::string opened;
  engine::SetLinkHandler([&](std::string_view url) { opened = url; });
  // The store address is built from this identifier, so it has to be set before the page is
  // opened.
  app_display::SetApplicationIdentifier("com.orvix.sample");
  ApplicationExt::OpenStoreReview();
  EXPECT_EQ(opened, "market://details?id=com.orvix.sample");
}

TEST_F(PlatformHelpers, ClipboardAndNames) {
  Clipboard::Copy("invite code 42");
  EXPECT_EQ(Clipboard::Paste(), "invite code 42");

  const std::vector<std::string>& names = FakeName::nameList();
  EXPECT_EQ(names.size(), 1138u);
  // A set drops repeats, so equal sizes mean that no name occurs twice in the list.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  std::set<std::string> drawn;
  // Fifty even draws from 1138 names repeat about once on average, so asking for more than 40
  // different names leaves ample room for chance while still catching a draw that is stuck.
  for (int i = 0; i < 50; ++i) drawn.insert(FakeName::RandomName());
  for (const std::string& name : drawn) EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  EXPECT_GT(drawn.size(), 40u);
}

enum class Small : std::uint8_t { A };

// These checks run at compile time, so a wrong answer stops the build. A const qualifier makes no
// difference, and an enumeration counts as a number. bool, char and char32_t do not count,
// although the standard library treats them as arithmetic; std::uint8_t does, being a type
// distinct from char.
TEST(TypeExt, NumbersAreIntegersFloatsAndEnumerations) {
  static_assert(TypeExt::IsNumericType<std::uint8_t>());
  static_assert(TypeExt::IsNumericType<std::int64_t>());
  static_assert(TypeExt::IsNumericType<const double>());
  static_assert(TypeExt::IsNumericType<long double>());
  static_assert(TypeExt::IsNumericType<Small>());
  static_assert(!TypeExt::IsNumericType<bool>());
  static_assert(!TypeExt::IsNumericType<char>());
  static_assert(!TypeExt::IsNumericType<char32_t>());
  static_assert(!TypeExt::IsNumericType<std::string>());
  static_assert(!TypeExt::IsNumericType<Item>());
}

}  // namespace
}  // namespace orvix

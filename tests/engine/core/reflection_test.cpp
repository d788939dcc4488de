/*
 * Loads and saves objects through their reflected fields, with hooks that convert between file and
 * memory form, and calls methods by name. Each test registers its types before looking them up.
 */
#include "engine/core/reflection.h"

#include <gtest/gtest.h>

namespace {

using engine::LoadContext;
using engine::SaveContext;
using engine::TypeInfo;
using engine::Value;

// A record that keeps its items as text in the file and as a count in memory.
struct Basket {
  static void Reflect(TypeInfo<Basket>& type) {
    type.Field("items", &Basket::items).BeforeSave(&Basket::Gather).AfterLoad(&Basket::Count);
  }
  void Gather() { items = std::to_string(count); }
  void Count() { count = std::stoi(items); }

  std::string items;
  int count = 0;
};

struct BigBasket : Basket {
  // Base brings in the parent's fields together with their hooks, so loading a BigBasket also runs
  // Count.
  static void Reflect(TypeInfo<BigBasket>& type) { type.Base<Basket>().Field("size", &BigBasket::size); }
  int size = 0;
};

TEST(Reflection, HooksRunBeforeWritingAndAfterReadingAndPassToSubclasses) {
  engine::types::Register<Basket>("Basket");
  engine::types::Register<BigBasket>("BigBasket");
  LoadContext context("basket.json");
  BigBasket basket;
  engine::types::Of<BigBasket>()->LoadFields(&basket, engine::ParseJson(R"({"items": "7", "size": 3})"), context);
  EXPECT_EQ(basket.count, 7);
  // items still holds "7" here; only Gather, run before the field is written, can turn it into the
  // "9" expected below.
  basket.count = 9;
  SaveContext save;
  Value saved = engine::types::Of<BigBasket>()->SaveFields(&basket, save);
  EXPECT_EQ(saved["items"].AsString(), "9");
  EXPECT_EQ(saved["size"].AsInt(), 3);
}

TEST(Reflection, MethodsAreFoundByNameWithTheirArgumentsConverted) {
  struct Scale : engine::Object {
    static void Reflect(TypeInfo<Scale>& type) { type.Method("Grow", &Scale::Grow); }
    float Grow(float by, int times) { return value += by * static_cast<float>(times); }
    float value = 1;
  };
  engine::types::Register<Scale>("ReflectionTestScale");
  Scale scale;
  // Neither argument has its parameter's type: the int 2 becomes the float and the double 3.0 the
  // int, giving 1 + 2 * 3 = 7.
  std::vector<std::any> arguments{2, 3.0};
  EXPECT_EQ(std::any_cast<float>(engine::InvokeMethod(scale, "Grow", arguments)), 7.f);
  std::vector<std::any> wrong{std::string("x"), 1};
  // A string is not converted to a number; it is refused with the same exception type as an
  // unknown method name.
  EXPECT_THROW(engine::InvokeMethod(scale, "Grow", wrong), std::invalid_argument);
  EXPECT_THROW(engine::InvokeMethod(scale, "Shrink"), std::invalid_argument);
}

}  // namespace

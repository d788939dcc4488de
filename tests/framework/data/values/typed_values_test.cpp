/*
 * Pins down two tagged value types: StatValue, holding an integer or a float, and AttributeValue,
 * holding a string, sprite or template name. Arithmetic, casts and equality are checked first,
 * then the saved JSON form and the shorter forms that content files may use. Error texts are
 * compared word for word through CastMessage, so a change of wording in the value types fails
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/load_context.h"
#include "framework/data/values/attribute_value.h"
#include "framework/data/values/invalid_cast.h"
#include "framework/data/values/stat_value.h"
#include "framework/framework_test.h"

namespace {

using orvix::AttributeType;
using orvix::AttributeValue;
using orvix::InvalidCastError;
using orvix::StatValue;
using orvix::StatValueType;

constexpr float kFloatMax = std::numeric_limits<float>::max();

// Returns the text of the cast error, or "no error" when the call succeeds, so a missing throw
// appears as a text mismatch. Other exception types pass through to the test.
std::string CastMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const InvalidCastError& error) {
    return error.what();
  }
  return "no error";
}

TEST(StatValue, SumsSaturateAndKeepTheirKind) {
  // Results past the range stop at its end: 2147483647 + 1 stays 2147483647, and 3.0e38 + 3.0e38
  // gives the largest float, not infinity. The smallest int is written as -2147483647 - 1 because
  // 2147483648 does not fit an int before the minus sign applies.
  struct Case {
    StatValue a, b;
    bool add;
    StatValue expected;
  } cases[] = {
      {2147483647, 1, true, 2147483647},   {-2147483647 - 1, 1, false, -2147483647 - 1}, {40, 2, true, 42},
      {3.0e38f, 3.0e38f, true, kFloatMax}, {-3.0e38f, 3.0e38f, false, -kFloatMax},       {1.5f, 0.25f, false, 1.25f},
  };
  for (const Case& c : cases) {
    StatValue result = c.add ? c.a + c.b : c.a - c.b;
    EXPECT_EQ(result, c.expected) << *c.a.ToString() << (c.add ? " + " : " - ") << *c.b.ToString();
    EXPECT_EQ(result.type(), c.expected.type());
  }
  // NaN has to survive the limiting step, since it is neither above nor below a bound.
  StatValue nan = StatValue(std::nanf("")) + StatValue(1.f);
  EXPECT_TRUE(std::isnan(nan.AsFloat()));
}

TEST(StatValue, MixedKindsAndWrongCastsNameTheHeldKind) {
  // The left operand decides the kind and the right one is cast to it. The message therefore names
  // the kind held on the right.
  EXPECT_EQ(CastMessage([] { (void)(StatValue(1) + StatValue(1.f)); }),
            "Cannot cast this StatValue instance into an integer, because it contains a Float value.");
  EXPECT_EQ(CastMessage([] { (void)(StatValue(1.f) + StatValue(1)); }),
            "Cannot cast this StatValue instance into a float, because it contains a Int value.");
  EXPECT_EQ(CastMessage([] { (void)static_cast<float>(StatValue(3)); }),
            "Cannot cast this StatValue instance into a float, because it contains a Int value.");
  // A saved kind outside the known ones is kept as it is. Casts print its bare number, sums fail
  // with a general message, and ToString returns nothing.
  StatValue unknown;
  unknown.FillFromDictionary(engine::ParseJson(R"({"m_Type": 7})"));
  EXPECT_EQ(CastMessage([&] { (void)unknown.AsInt(); }),
            "Cannot cast this StatValue instance into a integer, because it contains a 7 value.");
  EXPECT_EQ(CastMessage([&] { (void)(unknown + StatValue(1)); }), "Specified cast is not valid.");
  EXPECT_FALSE(unknown.ToString());
}

TEST(StatValue, ConversionsAndEquality) {
  // Conversion cuts toward zero, so -2.9 gives -2 and not -3. 1e20 stops at the largest int, where
  // a plain C++ cast would be undefined.
  EXPECT_EQ(StatValue(2.9f).AsInt(), 2);
  EXPECT_EQ(StatValue(-2.9f).AsInt(), -2);
  EXPECT_EQ(StatValue(1e20f).AsInt(), 2147483647);
  EXPECT_FLOAT_EQ(StatValue(3).AsFloat(), 3.f);
  EXPECT_DOUBLE_EQ(StatValue(0.5f).AsDouble(), 0.5);

  EXPECT_TRUE(StatValue(5) == StatValue(5));
  // Kind counts as well as number, so a float zero and an integer zero differ.
  EXPECT_FALSE(StatValue(0.f) == StatValue(0));
  EXPECT_TRUE(StatValue(0.f) != StatValue(0));
  // Floats are compared as numbers, not by their stored bits, which differ between 0 and -0.
  EXPECT_TRUE(StatValue(0.f) == StatValue(-0.f));
  StatValue nan(std::nanf(""));
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  StatValue odd;
  odd.FillFromDictionary(engine::ParseJson(R"({"m_Type": 9, "m_IntValue": 1})"));
  // For an unknown kind both operators answer false, so != is not simply the opposite of ==.
  EXPECT_FALSE(odd == odd);
  EXPECT_FALSE(odd != odd);
}

TEST(StatValue, SavedFormCarriesTheFloatsBits) {
  for (StatValue value : {StatValue(1.5f), StatValue(-7), StatValue(kFloatMax), StatValue()}) {
    engine::SaveContext save;
    engine::Value saved = engine::FieldCodec<StatValue>::Write(value, save);
    EXPECT_EQ(saved.AsObject().size(), 2u);
    StatValue back;
    engine::LoadContext load("test");
    // Going through text shows that the value survives as JSON, not just as an object in memory.
    engine::FieldCodec<StatValue>::Read(engine::ParseJson(engine::ToJson(saved)), back, load);
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.type(), value.type());
    StatValue filled;
    filled.FillFromDictionary(value.ToDictionary());
    EXPECT_EQ(filled, value);
  }
  // The float's bit pattern is stored as an integer: 1.5f is 0x3FC00000, which is 1069547520. This
  // brings floats back exactly, without decimal rounding.
  EXPECT_EQ(engine::ToJson(StatValue(1.5f).ToDictionary()), R"({"m_Type":1,"m_IntValue":1069547520})");
}

TEST(StatValue, ContentMayWritePlainNumbers) {
  engine::LoadContext load("content");
  StatValue value;
  // The way the number is written picks the kind: 2 becomes an integer and 2.5 a float. 4294967296
  // is too large for a 32-bit int and is refused, not limited as a sum would be.
  engine::FieldCodec<StatValue>::Read(engine::ParseJson("2"), value, load);
  EXPECT_EQ(value, StatValue(2));
  engine::FieldCodec<StatValue>::Read(engine::ParseJson("2.5"), value, load);
  EXPECT_EQ(value, StatValue(2.5f));
  EXPECT_THROW(engine::FieldCodec<StatValue>::Read(engine::ParseJson("4294967296"), value, load), engine::LoadError);
}

TEST(AttributeValue, KindsPayloadsAndRefusals) {
  AttributeValue picture(engine::SpriteName{"ui/coin"});
  EXPECT_EQ(picture.Type(), AttributeType::Sprite);
  EXPECT_EQ(CastMessage([&] { (void)static_cast<std::string>(picture); }),
            "Cannot cast this AttributeValue instance into a string, because it contains a Sprite value.");
  // AsString answers with an empty string where the cast above throws for the same value.
  EXPECT_EQ(picture.AsString(), "");
  picture.SetValue(engine::SpriteName{"ui/gem"});
  EXPECT_EQ(static_cast<engine::SpriteName>(picture).name, "ui/gem");
  // SetValue may replace the content but not the kind. The refused calls must leave "ui/gem" in
  // place, as the last check on the picture shows.
  EXPECT_EQ(CastMessage([&] { picture.SetValue(engine::TemplateName{"ui/button"}); }),
            "Cannot cast this AttributeValue instance into a Template, because it contains a Sprite value.");
  EXPECT_EQ(CastMessage([&] { picture.SetValue(std::string("x")); }),
            "Cannot cast this AttributeValue instance into a string, because it contains a Sprite value.");
  EXPECT_EQ(picture.AsSprite().name, "ui/gem");

  AttributeValue empty;
  EXPECT_EQ(empty.Type(), AttributeType::String);
  EXPECT_EQ(static_cast<std::string>(empty), "");
}

class AttributeValueFiles : public testing_support::FrameworkTest {};

TEST_F(AttributeValueFiles, SavedFormReadsBackAndNamesOnlyExistingTemplates) {
  WriteContent("templates/cards/star.json", R"({"name": "Star"})");
  // The name leaves out the templates folder and the .json ending of the file written above.
  AttributeValue value(engine::TemplateName{"cards/star"});
  engine::SaveContext save;
  engine::Value saved = engine::FieldCodec<AttributeValue>::Write(value, save);
  AttributeValue back;
  engine::LoadContext load("test");
  engine::FieldCodec<AttributeValue>::Read(saved, back, load);
  EXPECT_EQ(back, value);
  // Reading, unlike SetValue, may change the kind: a plain JSON string turns the template value
  // into a string value.
  engine::FieldCodec<AttributeValue>::Read(engine::ParseJson(R"("Player")"), back, load);
  EXPECT_EQ(static_cast<std::string>(back), "Player");
  // No file exists for this name, so the error comes at load time and not at first use.
  EXPECT_THROW(engine::FieldCodec<AttributeValue>::Read(
                   engine::ParseJson(R"({"type": "Template", "template": "cards/moon"})"), back, load),
               engine::LoadError);
}

}  // namespace

/*
 * Checks the JSON parser and writer together with the Value type they share: what survives a round
 * trip, where errors are reported, and how values convert.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

using engine::JsonError;
using engine::ParseJson;
using engine::ToJson;
using engine::Value;

TEST(Json, RoundTripKeepsKindsOrderAndText) {
  const char* text = R"({"b":1,"a":[true,null,2.5,-7],"t":"caf\u00e9 \"q\"\n","f":3.0,"big":9007199254740993})";
  Value value = ParseJson(text);
  EXPECT_EQ(value.AsObject()[0].first, "b");
  EXPECT_TRUE(value["f"].IsFloat());
  // This is 2^53 + 1, which a double cannot hold, so it would come back changed if integers were
  // read as floating point.
  EXPECT_EQ(value["big"].AsInt(), 9007199254740993);
  EXPECT_EQ(value["t"].AsString(), "caf\xc3\xa9 \"q\"\n");
  EXPECT_EQ(ParseJson(ToJson(value)), value);
  EXPECT_EQ(ParseJson(ToJson(value, 2)), value);
  EXPECT_EQ(ToJson(Value(0.1)), "0.1");
}

TEST(Json, ErrorsNameLineAndColumn) {
  struct Case {
    const char* text;
    int line;
    int column;
  };
  for (Case c : {Case{"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7}, Case{"[1, 2", 1, 6}, Case{"{\"a\":1,\"a\":2}", 1, 8},
                 Case{"[1] x", 1, 5}, Case{"\"\\q\"", 1, 4}}) {
    try {
      ParseJson(c.text);
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.text << ": " << error.what();
      EXPECT_EQ(error.Column(), c.column) << c.text << ": " << error.what();
    }
  }
}

TEST(Value, WrongKindThrowsAndMissingMembersAreNull) {
  Value value = ParseJson(R"({"n": 2.9})");
  // Conversion to an integer drops the fraction, and a number out of range, such as 1e300 below,
  // is clamped.
  EXPECT_EQ(value["n"].AsInt(), 2);
  EXPECT_THROW(value["n"].AsString(), engine::ValueError);
  EXPECT_TRUE(std::as_const(value)["missing"].IsNull());
  EXPECT_EQ(Value(1e300).AsInt(), INT64_MAX);
  // Non-const access adds the missing member, and Append makes an array of it.
  value["list"].Append(1);
  EXPECT_EQ(value["list"].Size(), 1u);
}

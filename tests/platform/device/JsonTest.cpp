/*
 * Checks the Json type through round trips of text and values, fallbacks for wrong lookups and
 * refusal of bad input.
 */
#include "platform/device/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace henvale {
namespace {

TEST(Json, KeepsOrderAndEveryBitOfItsValues) {
    // The integer lies beyond 2^53, so a detour through double would lose its last digit, and 25.0
    // must not come back as 25.
    const std::string text = R"({"z":-8584000000000000001,"a":[true,null,25.0,{}],"s":"🐓 \"hen\"\n"})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text)->Dump(2)), Json::Parse(text));

    EXPECT_EQ(Json::Array({0.1f, 25.0f}).Dump(), "[0.1,25.0]");
    for (const float value : {1.0f / 3, 16'777'216.0f, 1e20f, FLT_MAX, FLT_TRUE_MIN}) {
        EXPECT_EQ(Json::Parse(Json(value).Dump())->AsFloat(), value);
    }
}

TEST(Json, WhatItWritesCanAlwaysBeRead) {
    const Json read = Json::Parse(Json::Array({INFINITY, NAN, "\xFF"}).Dump()).value();
    EXPECT_EQ(read[0].AsFloat(), FLT_MAX);
    // The fallback is 1, so reading 0 proves that NAN was written as a number.
    EXPECT_EQ(read[1].AsFloat(1), 0);
    EXPECT_TRUE(read[2].IsString());
}

TEST(Json, ReadsWrongValuesAsFallbacksOrLimits) {
    const Json json = Json::Parse(R"({"big":18446744073709551615,"low":-1e300,"word":"7"})").value();
    EXPECT_EQ(json["big"].AsInt(), INT_MAX);
    EXPECT_EQ(json["low"].AsInt64(), INT64_MIN);
    EXPECT_EQ(json["low"].AsFloat(), -FLT_MAX);
    EXPECT_EQ(json["word"].AsInt(3), 3);
    EXPECT_EQ(json["none"][2]["deeper"].AsString("-"), "-");
}

TEST(Json, RefusesMalformedText) {
    // The brackets balance, so their depth is the only ground for refusal.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":1"), std::string("1e999"), bottomless}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_NE(error, "");
    }
}

}  // namespace
}  // namespace henvale

#include "engine/Value.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Lists the keys in iteration order, so a test can compare order and content in one check.
std::vector<std::string> keysOf(const ValueMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

using Keys = std::vector<std::string>;

} // namespace

TEST(ValueMapTest, IteratesInInsertionOrderThroughInsertOverwriteAndErase)
{
    ValueMap map;
    map["zeta"] = 1;
    map.insert({"alpha", Value(2)});
    map.emplace("mid", Value(3));
    EXPECT_EQ(keysOf(map), (Keys{"zeta", "alpha", "mid"}));

    map["zeta"] = 10; // overwriting keeps the place
    map.insert_or_assign("alpha", Value(20));
    EXPECT_FALSE(map.insert({"mid", Value(99)}).second); // insert never overwrites
    EXPECT_EQ(keysOf(map), (Keys{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.at("zeta").asInt(), 10);
    EXPECT_EQ(map.at("mid").asInt(), 3);

    EXPECT_EQ(map.erase("zeta"), 1u);
    EXPECT_EQ(map.erase("zeta"), 0u);
    map["zeta"] = 1; // erased and re-added: now last
    EXPECT_EQ(keysOf(map), (Keys{"alpha", "mid", "zeta"}));

    auto next = map.erase(map.find("mid"));
    EXPECT_EQ(next->first, "zeta");
    EXPECT_EQ(keysOf(map), (Keys{"alpha", "zeta"}));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.find("mid"), map.end());
    EXPECT_EQ(map.count("alpha"), 1u);
}

TEST(ValueMapTest, CopiesAndMovesKeepOrderAndStayIndependent)
{
    ValueMap original{{"b", Value(1)}, {"a", Value(2)}, {"c", Value(3)}};
    ValueMap copy = original;
    copy["a"] = 20;
    copy.erase("b");
    EXPECT_EQ(keysOf(original), (Keys{"b", "a", "c"}));
    EXPECT_EQ(original.at("a").asInt(), 2);
    EXPECT_EQ(keysOf(copy), (Keys{"a", "c"}));

    ValueMap moved = std::move(copy);
    EXPECT_EQ(moved.at("a").asInt(), 20); // the index still finds keys after a move
    moved["d"] = 4;
    EXPECT_EQ(keysOf(moved), (Keys{"a", "c", "d"}));

    copy = original; // assigning over a moved-from map
    EXPECT_EQ(copy.at("c").asInt(), 3);
    EXPECT_EQ(keysOf(copy), (Keys{"b", "a", "c"}));
}

TEST(ValueMapTest, LookupOfAMissingKey)
{
    ValueMap map;
    const ValueMap& constMap = map;
    EXPECT_THROW(constMap.at("none"), std::out_of_range);
    EXPECT_EQ(constMap.find("none"), constMap.end());
    EXPECT_TRUE(map["none"].isNull()); // operator[] adds a null entry
    EXPECT_EQ(map.size(), 1u);
}

TEST(ValueMapTest, EqualityIgnoresOrder)
{
    ValueMap a{{"x", Value(1)}, {"y", Value("two")}};
    ValueMap b{{"y", Value("two")}, {"x", Value(1)}};
    EXPECT_EQ(a, b);
    b["x"] = 2;
    EXPECT_NE(a, b);
    // A map with fewer entries differs even when the entry it has matches.
    EXPECT_NE(a, (ValueMap{{"x", Value(1)}}));
}

TEST(ValueMapTest, ManyKeysStayFindable)
{
    ValueMap map;
    for (int i = 0; i < 2000; ++i)
        map[std::to_string(i)] = i;
    // Erasing the 1000 even keys leaves gaps throughout the map, so the remaining keys are found
    // only if the lookup keeps up with the removals. The first survivor in insertion order is "1".
    for (int i = 0; i < 2000; i += 2)
        map.erase(std::to_string(i));
    ASSERT_EQ(map.size(), 1000u);
    EXPECT_EQ(map.at("1999").asInt(), 1999);
    EXPECT_EQ(map.begin()->first, "1");
}

TEST(ValueTest, ConversionsBetweenNumbersTextAndBooleans)
{
    struct Case {
        Value value;
        int asInt;
        // A float keeps its own rounding when read as a double, so 0.1f is compared with the
        // widened float and not with 0.1, yet it prints as "0.1".
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Text counts as a number when the whole string is one, apart from surrounding spaces: " 42 "
    // gives 42, but "12abc" gives 0 rather than 12. Fractions are cut towards zero, so -2.5
    // becomes -2, and numbers outside the int range stop at its limits. A string value returns its
    // text unchanged, so "1e30" stays as written while the number -1e30 prints as "-1e+30".
    const Case cases[] = {
        {Value(100), 100, 100.0, true, "100"},
        {Value("100"), 100, 100.0, true, "100"},
        {Value(" 42 "), 42, 42.0, true, " 42 "},
        {Value("-3"), -3, -3.0, true, "-3"},
        {Value("2.75"), 2, 2.75, true, "2.75"},
        {Value("0"), 0, 0.0, false, "0"},
        {Value("12abc"), 0, 0.0, false, "12abc"},
        {Value(""), 0, 0.0, false, ""},
        {Value("true"), 0, 0.0, true, "true"},
        {Value(2.5), 2, 2.5, true, "2.5"},
        {Value(-2.5), -2, -2.5, true, "-2.5"},
        {Value(0.1f), 0, static_cast<double>(0.1f), true, "0.1"},
        {Value(true), 1, 1.0, true, "true"},
        {Value(false), 0, 0.0, false, "false"},
        {Value(), 0, 0.0, false, ""},
        {Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
        {Value("1e30"), std::numeric_limits<int>::max(), 1e30, true, "1e30"},
        {Value(-1e30), std::numeric_limits<int>::min(), -1e30, true, "-1e+30"},
        {Value("nan"), 0, 0.0, false, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, TypeQueriesAndEquality)
{
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value(1).isNumber());
    EXPECT_TRUE(Value(1.0f).isNumber());
    EXPECT_FALSE(Value("1").isNumber());
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).asString(), "");
    EXPECT_EQ(Value(std::size_t{7}).getType(), Value::Type::INTEGER);

    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1.0)); // kinds must match
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(ValueVector{Value(1), Value("a")}), Value(ValueVector{Value(1), Value("a")}));
    EXPECT_NE(Value(ValueVector{Value(1)}), Value(ValueVector{Value(2)}));
}

TEST(ValueTest, ContainersOfOtherKindsReadAsEmpty)
{
    const Value text("x");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    Value value(3);
    value.asValueMap()["k"] = 1; // the mutable form turns it into a map
    EXPECT_TRUE(value.isMap());
    EXPECT_EQ(value.asValueMap().at("k").asInt(), 1);
}

TEST(ValueTest, NestedCopiesAreDeep)
{
    Value outer(ValueMap{{"list", Value(ValueVector{Value(1), Value(2)})}});
    Value copy = outer;
    // The change is made two levels down, in the list inside the map, so a copy that shared the
    // inner vector would show as a size of 3 in outer.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_EQ(outer.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
}

TEST(ValueTest, AssigningAChildToItsParent)
{
    Value tree(ValueMap{{"child", Value(ValueMap{{"leaf", Value("kept")}})}});
    tree = tree.asValueMap().at("child"); // copy from inside
    EXPECT_EQ(tree.asValueMap().at("leaf").asString(), "kept");

    Value again(ValueVector{Value(ValueVector{Value(7)})});
    again = std::move(again.asValueVector()[0]); // move from inside
    ASSERT_TRUE(again.isVector());
    EXPECT_EQ(again.asValueVector().at(0).asInt(), 7);
}

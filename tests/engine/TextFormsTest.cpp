/*
 * Pins down how points, sizes and rectangles are read from brace notation: spaces are allowed
 * between the parts, and text that breaks the form gives zero instead of a partly read value.
 */
#include "engine/TextForms.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TextFormsTest, ReadsWellFormedText)
{
    EXPECT_EQ(pointFromString("{3,-4.5}"), Vec2(3, -4.5f));
    EXPECT_EQ(pointFromString(" { 1 , 2 } "), Vec2(1, 2));
    EXPECT_EQ(sizeFromString("{32,48}"), Size(32, 48));
    EXPECT_EQ(rectFromString("{{0,32},{16.5,8}}"), Rect(0, 32, 16.5f, 8));
    EXPECT_EQ(rectFromString("{ {1, 2}, {3, 4} }"), Rect(1, 2, 3, 4));
}

TEST(TextFormsTest, MalformedTextYieldsZero)
{
    for (const char* text : {"", "{", "{1}", "{1,}", "{,2}", "1,2", "{1,2", "{1,2}x", "{a,b}", "{{1,2},{3,4}}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(pointFromString(text), Vec2::ZERO);
        EXPECT_EQ(sizeFromString(text), Size::ZERO);
    }
    // A point is not accepted as a rectangle, and one brace too few or too many spoils the whole
    // text.
    for (const char* text : {"", "{1,2}", "{{1,2},{3}}", "{{1,2}{3,4}}", "{{1,2},{3,4}", "{{1,2},{3,4}}}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(rectFromString(text), Rect::ZERO);
    }
}

/*
 * Maps an offset in lines joined by CR LF to a line and an index. An offset on the CR or LF clamps
 * to the end of its line, so 6 gives 0:5. A negative offset gives 0:0, and one past the end gives
 * the end of the last line.
 */
#include "core/codemodel/TextOffsets.h"

#include <gtest/gtest.h>

TEST(TextOffsets, CrLfOffsetsBecomeLineAndIndex) {
    const QStringList lines = {"<?php", "класс A {", "", "}"};
    struct Case {
        qsizetype offset;
        TLineIndex at;
    } cases[] = {
        {0, {0, 0}},  {5, {0, 5}},  {6, {0, 5}},  {7, {1, 0}},  {13, {1, 6}}, {16, {1, 9}},
        {18, {2, 0}}, {20, {3, 0}}, {21, {3, 1}}, {99, {3, 1}}, {-4, {0, 0}},
    };
    for (const auto& c : cases) {
        const TLineIndex at = LineIndexAt(lines, c.offset);
        EXPECT_EQ(at, c.at) << c.offset << " -> " << at.Line << ":" << at.Index;
    }
    EXPECT_EQ(LineIndexAt({}, 3), TLineIndex{});
}

/*
 * Checks the text form of debug messages. DebugInfoLine joins the kind's word, line number,
 * description and file name with single colons. DebugInfoText writes one such line per message,
 * each ended by CR LF, in list order.
 */
#include "core/run/DebugInfo.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(DebugInfo, LineJoinsKindWordAndFieldsWithColons) {
    struct Case {
        TDebugInfo info;
        QString line;
    } cases[] = {
        {{TDebugInfo::Information, "", "Готово", "/a/b.php"}, "Information::Готово:/a/b.php"},
        {{TDebugInfo::Warning, "3", "w", "/x.php"}, "Warning:3:w:/x.php"},
        {{TDebugInfo::Error, "12", "a: b: c", "/p q/r.php"}, "Error:12:a: b: c:/p q/r.php"},
    };
    // Colons in the description and spaces in the path pass through unescaped, and an empty line
    // number leaves two colons in a row.
    for (const auto& c : cases)
        EXPECT_EQ(DebugInfoLine(c.info), c.line) << c.line.toStdString();
}

TEST(DebugInfo, TextHasOneCrLfLinePerMessageInOrder) {
    const QList<TDebugInfo> infos = {{TDebugInfo::Error, "1", "e: colon", "/f"},
                                     {TDebugInfo::Warning, "2", "w", "/f"},
                                     {TDebugInfo::Information, "", "i", "/g"}};
    EXPECT_EQ(DebugInfoText(infos),
              "Error:1:e: colon:/f\r\nWarning:2:w:/f\r\nInformation::i:/g\r\n");
    EXPECT_EQ(DebugInfoText({}), "");
}

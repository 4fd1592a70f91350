// The libraries shipped in "Patterns": each builds a tree of groups holding snippets.
#include "core/snippets/ClipLibrary.h"

#include <gtest/gtest.h>

TEST(ShippedLibrariesTest, EveryShippedLibraryBuildsGroupsOfSnippets) {
    TClipLibrary library(KESTRUNE_SOURCE_DIR "/data/Patterns");
    EXPECT_GE(library.LibraryNames().size(), 3);
    for (const QString& name : library.LibraryNames()) {
        SCOPED_TRACE(name.toStdString());
        // Lines that start with "(" open a group and lines that start with ")" close one. Every
        // other non-empty line must be a snippet holding "=", and it is counted only when it sits
        // inside at least one group.
        library.LoadLibrary(name);
        int snippets = 0;
        int depth = 0;
        for (const QString& line : library.Items()) {
            if (line.startsWith('('))
                ++depth;
            else if (line.startsWith(')'))
                --depth;
            else if (!line.isEmpty()) {
                EXPECT_TRUE(line.contains('=')) << line.toStdString();
                // The bool adds 1 only when depth is above zero, so entries at the top level never
                // reach the minimum of 10.
                snippets += depth > 0;
            }
            // A negative depth means a ")" came before its "(", so the failure is caught on the
            // line where it happens.
            EXPECT_GE(depth, 0);
        }
        EXPECT_EQ(depth, 0);
        EXPECT_GE(snippets, 10);
    }
}

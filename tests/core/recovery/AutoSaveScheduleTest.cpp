/*
 * Tests TAutoSaveSchedule, which tracks changed documents by key. Due(now, interval) lists the
 * keys whose copy should be written: after a pause since the last change, or once interval has
 * passed since the first unwritten change while changes go on. Written clears a key until it
 * changes again.
 */
#include "core/recovery/AutoSaveSchedule.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kFiveMinutes = std::chrono::milliseconds(5min);

} // namespace

TEST(AutoSaveSchedule, DueAfterThePauseInTyping) {
    TAutoSaveSchedule schedule;
    EXPECT_TRUE(schedule.Due(100s, kFiveMinutes).isEmpty());
    schedule.Changed("a", 100s);
    schedule.Changed("a", 110s);
    EXPECT_TRUE(schedule.Due(139s, kFiveMinutes).isEmpty());
    // Due here comes 30 s after the last change at 110 s, so at 140 s and not at 139 s.
    EXPECT_EQ(schedule.Due(140s, kFiveMinutes), QStringList{"a"});
    schedule.Written("a");
    EXPECT_TRUE(schedule.Due(1000s, kFiveMinutes).isEmpty());
}

TEST(AutoSaveSchedule, TypingThatGoesOnIsCopiedEveryInterval) {
    TAutoSaveSchedule schedule;
    // A keystroke every 10 s: the pause never comes, the interval does.
    for (int second = 0; second < 300; second += 10)
        schedule.Changed("a", std::chrono::seconds(second));
    schedule.Changed("b", 290s);
    EXPECT_TRUE(schedule.Due(299s, kFiveMinutes).isEmpty());
    // The interval counts from the first unwritten change at 0 s. Later changes, the last at 290
    // s, don't put it off.
    EXPECT_EQ(schedule.Due(300s, kFiveMinutes), QStringList{"a"});
    schedule.Written("a");
    schedule.Changed("a", 305s);
    EXPECT_EQ(schedule.Due(320s, kFiveMinutes), QStringList{"b"});
    // b is listed again at 335 s, because Due doesn't clear a key and only Written does. a,
    // changed again at 305 s, is due 30 s later.
    EXPECT_EQ(schedule.Due(335s, kFiveMinutes), (QStringList{"a", "b"}));
}

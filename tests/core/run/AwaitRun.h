#pragma once

#include "core/run/Debugger.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <optional>

// Starts a run of `debugger` through `start`, which is handed the completion, and returns what
// the completion got once the event loop has delivered it.
template <class Result = TRunResult, class Start>
Result AwaitRun(TDebugger& debugger, Start start) {
    std::optional<Result> result;
    start([&result](const Result& ended) { result = ended; });
    EXPECT_FALSE(result.has_value()) << "completed before the run had returned";
    EXPECT_TRUE(WaitForSignal(&debugger, &TDebugger::Finished));
    return result.value_or(Result{});
}

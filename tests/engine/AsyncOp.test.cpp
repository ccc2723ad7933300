/*
 * Checks that the first outcome of an operation is final and that listeners run whether added
 * before or after it.
 */
#include "platform/engine/AsyncOp.hpp"

#include <gtest/gtest.h>

namespace platform::engine {
namespace {

TEST(AsyncOpTest, EndsOnceAndCallsBackLateListenersAtOnce) {
    auto op = MakeAsync<int>();
    int calls = 0;
    op->OnDone([&] { ++calls; });
    // Progress is capped: 2.0 reads back as 1.0.
    op->ReportProgress(2.0f);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    op->Succeed(7);
    op->Fail("late");  // ignored: already done
    op->OnDone([&] { ++calls; });
    // One call from each listener.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(op->Result(), 7);

    auto failed = MakeAsync<Nothing>();
    failed->Fail("");
    EXPECT_TRUE(failed->Failed());
    EXPECT_EQ(failed->Error(), "failed");
    EXPECT_FALSE(failed->Result().has_value());
}

} // namespace
} // namespace platform::engine

/*
 * Tests the checked integer helpers on both sides of their limits: the last result that fits must
 * be returned exactly, and the next one must throw the error type for its kind of fault.
 */
#include "platform/base/Checked.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(Checked, ArithmeticAtTheEdgesOfItsRange)
{
    // 65536 x 32767 still fits, while 65536 x 32768 is 2^31, one more than kMax. kMax64 is odd, so
    // halving and doubling it loses 1. Division cuts towards zero: -7 / 2 is -3.
    EXPECT_EQ(checkedSub(kMin + 1, 1), kMin);
    EXPECT_EQ(checkedMul(-1, kMax), kMin + 1);
    EXPECT_EQ(checkedMul(65536, 32767), 2147418112);
    EXPECT_EQ(checkedMul64(kMax64 / 2, 2), kMax64 - 1);
    EXPECT_EQ(checkedDiv(-7, 2), -3);
    EXPECT_EQ(checkedDiv(kMin, 1), kMin);

    EXPECT_THROW(checkedSub(kMin, 1), IntOverflowError);
    // The lower limit has no positive counterpart: 0 - kMin, kMin x -1 and kMin / -1 all give
    // 2^31.
    EXPECT_THROW(checkedSub(0, kMin), IntOverflowError);
    EXPECT_THROW(checkedMul(kMin, -1), IntOverflowError);
    EXPECT_THROW(checkedMul(65536, 32768), IntOverflowError);
    EXPECT_THROW(checkedMul64(kMin64, -1), IntOverflowError);
    EXPECT_THROW(checkedMul64(kMax64, 2), IntOverflowError);
    EXPECT_THROW(checkedDiv(kMin, -1), IntOverflowError);
    EXPECT_THROW(checkedDiv(5, 0), DivByZeroError);
}

TEST(Checked, IndexOutsideItsRangeIsARangeError)
{
    std::array<int, 3> values = {1, 2, 3};
    const std::array<int, 3>& constValues = values;
    // Assigning through the result shows that checkedAt() returns a reference to the element.
    checkedAt(values, 2) = 7;
    EXPECT_EQ(checkedAt(constValues, 2), 7);
    EXPECT_EQ(checkedAt(constValues, 0), 1);
    EXPECT_THROW(checkedAt(values, 3), RangeError);
    EXPECT_THROW(checkedAt(values, -1), RangeError);
    // Cut to 32 bits this index would become 0, a valid one, so the check must come before any
    // narrowing.
    EXPECT_THROW(checkedAt(constValues, std::numeric_limits<long long>::min()), RangeError);
    // Both bounds of checkRange() are included.
    EXPECT_NO_THROW(checkRange(5, 5, 5));
    EXPECT_THROW(checkRange(6, 0, 5), RangeError);
}

} // namespace

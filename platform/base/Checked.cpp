/*
 * Performs integer arithmetic that throws where the plain operators would overflow or divide by
 * zero, and the bounds test behind checkedAt.
 */
#include "platform/base/Checked.h"

#include "platform/base/Errors.h"

int32_t checkedSub(int32_t a, int32_t b)
{
    int32_t result;
    if (__builtin_sub_overflow(a, b, &result))
        throw IntOverflowError();
    return result;
}

int32_t checkedMul(int32_t a, int32_t b)
{
    int32_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throw IntOverflowError();
    return result;
}

int64_t checkedMul64(int64_t a, int64_t b)
{
    int64_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throw IntOverflowError();
    return result;
}

int32_t checkedDiv(int32_t a, int32_t b)
{
    if (b == 0)
        throw DivByZeroError();
    // The quotient would be 2147483648, one more than int32_t can hold, so this pair must be
    // caught before dividing.
    if (a == INT32_MIN && b == -1)
        throw IntOverflowError();
    return a / b;
}

void checkRange(long long value, long long low, long long high)
{
    if (value < low || value > high)
        throw RangeError();
}

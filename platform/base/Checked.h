#pragma once
// Guarded integer arithmetic and indexing: a result outside the type's range
// throws IntOverflowError, an index outside its range throws RangeError.
#include <array>
#include <cstddef>
#include <cstdint>

int32_t checkedSub(int32_t a, int32_t b);
int32_t checkedMul(int32_t a, int32_t b);
int64_t checkedMul64(int64_t a, int64_t b);
// a / b truncated toward zero; DivByZeroError when b is 0, IntOverflowError
// for the lowest value divided by -1.
int32_t checkedDiv(int32_t a, int32_t b);

// Throws RangeError unless low <= value <= high.
void checkRange(long long value, long long low, long long high);

// Element i of a fixed array; RangeError when i is outside it.
template <class T, std::size_t N>
T& checkedAt(std::array<T, N>& array, long long i)
{
    checkRange(i, 0, static_cast<long long>(N) - 1);
    return array[static_cast<std::size_t>(i)];
}

template <class T, std::size_t N>
const T& checkedAt(const std::array<T, N>& array, long long i)
{
    checkRange(i, 0, static_cast<long long>(N) - 1);
    return array[static_cast<std::size_t>(i)];
}

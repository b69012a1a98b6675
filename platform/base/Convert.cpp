#include "platform/base/Convert.h"

#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"

#include <QLocale>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits up to the end of text; any 32-bit pattern is accepted,
// so "FFFFFFFF" reads as -1 once it is taken as a signed value.
std::optional<uint32_t> parseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// Decimal digits up to the end of text, as a magnitude of at most limit.
std::optional<uint32_t> parseDecimal(std::string_view digits, uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<int32_t> parseInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    std::optional<uint32_t> magnitude;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        magnitude = parseHex(rest.substr(1));
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        magnitude = parseHex(rest.substr(2));
    else
        magnitude = parseDecimal(rest, negative ? 0x80000000u : 0x7FFFFFFFu);
    if (!magnitude)
        return std::nullopt;
    // Unsigned negation wraps, so "-$80000000" and "-2147483648" need no
    // signed overflow on the way to the 32-bit result.
    const uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<int32_t>(bits);
}

} // namespace

int32_t StrToInt(std::string_view text)
{
    if (const auto value = parseInt(text))
        return *value;
    throw ConvertError::integer(std::string(text));
}

int32_t StrToIntDef(std::string_view text, int32_t fallback)
{
    return parseInt(text).value_or(fallback);
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    const auto invalid = [&] { return ConvertError::floating(std::string(text)); };

    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // Rebuild the number in the form from_chars reads: '.' as the separator,
    // no '+' in front.
    std::string plain;
    size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    bool mantissaDigits = false;
    while (i < end && isDigit(text[i])) {
        plain += text[i++];
        mantissaDigits = true;
    }
    if (i < end && text[i] == decimalSeparator) {
        plain += '.';
        ++i;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            mantissaDigits = true;
        }
    }
    if (!mantissaDigits)
        throw invalid();
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        bool exponentDigits = false;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            exponentDigits = true;
        }
        if (!exponentDigits)
            throw invalid();
    }
    if (i != end)
        throw invalid();

    // The C locale keeps '.' the separator whatever the process locale is.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    errno = 0;
    const double value = strtod_l(plain.c_str(), nullptr, cLocale);
    // A number too small for a double reads as (nearly) zero; one too large is refused.
    if (errno == ERANGE && std::isinf(value))
        throw invalid();
    return value;
}

char localeDecimalSeparator()
{
    const std::string separator = fromQt(QLocale::system().decimalPoint());
    return separator.size() == 1 ? separator[0] : '.';
}

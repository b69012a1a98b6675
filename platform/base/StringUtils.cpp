#include "platform/base/StringUtils.h"

namespace {

template <class Char>
Char toLower(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One comparison for the program's bytes and for Qt's UTF-16 text.
template <class Char>
bool sameIgnoringAsciiCaseOf(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (toLower(a[i]) != toLower(b[i]))
            return false;
    }
    return true;
}

// Length of the part that n characters cover, within 0 and the text's length.
size_t clampedCount(std::string_view s, long long n)
{
    if (n <= 0)
        return 0;
    return static_cast<unsigned long long>(n) >= s.size() ? s.size() : static_cast<size_t>(n);
}

} // namespace

std::string Left(std::string_view s, long long n)
{
    return std::string(s.substr(0, clampedCount(s, n)));
}

std::string Right(std::string_view s, long long n)
{
    return std::string(s.substr(s.size() - clampedCount(s, n)));
}

void ReplaceChar(std::string& s, char a, char b)
{
    for (char& c : s) {
        if (c == a)
            c = b;
    }
}

void ProperCase(std::string& s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        // A word starts after a blank, a control character or the punctuation
        // of codes 33 to 47; bytes of 128 and above count as word characters.
        const bool startsWord = i == 0 || static_cast<unsigned char>(s[i - 1]) < 48;
        s[i] = startsWord ? toUpper(s[i]) : toLower(s[i]);
    }
}

std::string lowerAscii(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        c = toLower(c);
    return result;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return sameIgnoringAsciiCaseOf(a, b);
}

bool sameIgnoringAsciiCase(QStringView a, QStringView b)
{
    return sameIgnoringAsciiCaseOf(std::u16string_view(a.utf16(), static_cast<size_t>(a.size())),
                                   std::u16string_view(b.utf16(), static_cast<size_t>(b.size())));
}

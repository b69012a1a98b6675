#include "platform/base/Collation.h"

#include <algorithm>
#include <array>

namespace {

// The base letter ('a' to 'z') of a Windows-1252 letter, or 0 for a byte
// that is no letter. Accented letters and ligatures fold to their first
// letter, so "Lübeck" sorts as "lubeck".
constexpr char baseLetter(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    switch (c) {
    case 0x83: return 'f'; // f with hook
    case 0x8A: case 0x9A: return 's'; // S, s with caron
    case 0x8C: case 0x9C: return 'o'; // OE, oe
    case 0x8E: case 0x9E: return 'z'; // Z, z with caron
    case 0x9F: case 0xDD: case 0xFD: case 0xFF: return 'y';
    case 0xAA: return 'a'; // feminine ordinal
    case 0xBA: return 'o'; // masculine ordinal
    case 0xC7: case 0xE7: return 'c';
    case 0xD0: case 0xF0: return 'd'; // eth
    case 0xD1: case 0xF1: return 'n';
    case 0xD8: case 0xF8: return 'o';
    case 0xDE: case 0xFE: return 't'; // thorn
    case 0xDF: return 's'; // sharp s
    default: break;
    }
    // The accented runs of Latin-1, capitals at 0xC0 and small letters at 0xE0.
    if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xE0 && c <= 0xF6) || (c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) {
        const unsigned char offset = c & 0x1F;
        if (offset <= 0x06) return 'a'; // A grave .. AE
        if (offset <= 0x0B) return 'e';
        if (offset <= 0x0F) return 'i';
        if (offset <= 0x16) return 'o'; // N tilde and eth are handled above
        return 'u';
    }
    return 0;
}

constexpr bool isCapital(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F
        || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// Sort weight of every byte: all bytes that are neither digit nor letter
// first, in byte order; then the digits; then the letters by base letter.
constexpr std::array<unsigned char, 256> makeWeights()
{
    std::array<unsigned char, 256> weights{};
    int next = 0;
    for (int c = 0; c < 256; ++c) {
        if (baseLetter(static_cast<unsigned char>(c)) == 0 && !(c >= '0' && c <= '9'))
            weights[c] = static_cast<unsigned char>(next++);
    }
    for (int c = '0'; c <= '9'; ++c)
        weights[c] = static_cast<unsigned char>(next + c - '0');
    next += 10;
    for (int c = 0; c < 256; ++c) {
        if (const char base = baseLetter(static_cast<unsigned char>(c)))
            weights[c] = static_cast<unsigned char>(next + base - 'a');
    }
    return weights;
}

constexpr std::array<unsigned char, 256> kWeights = makeWeights();

unsigned char weight(char c) { return kWeights[static_cast<unsigned char>(c)]; }

} // namespace

int compareText(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (const int diff = weight(a[i]) - weight(b[i]))
            return diff;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareTextCase(std::string_view a, std::string_view b)
{
    if (const int order = compareText(a, b))
        return order;
    // Equal weights mean equal lengths. Small letters before capitals, then
    // raw bytes, so that only identical texts compare equal.
    for (size_t i = 0; i < a.size(); ++i) {
        const int capitalA = isCapital(static_cast<unsigned char>(a[i]));
        const int capitalB = isCapital(static_cast<unsigned char>(b[i]));
        if (capitalA != capitalB)
            return capitalA - capitalB;
    }
    return a.compare(b);
}

std::string collationKey(std::string_view text)
{
    std::string key(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        key[i] = static_cast<char>(weight(text[i]));
    return key;
}

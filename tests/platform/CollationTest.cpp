/*
 * Checks the text order in three forms that have to agree: compareText(), which ignores case and
 * accents; compareTextCase(), which uses them to break ties; and collationKey(), whose plain
 * string order must match compareText(). The built-in name lists serve as a large sample, already
 * in the expected order, and small tables pin down single rules. Texts are one byte per character,
 * with accented letters above 0x7F.
 */
#include "platform/base/Collation.h"
#include "tests/support/BuiltInNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Comparisons promise a sign, not a size, so results are reduced to -1, 0 or 1 before they are
// compared.
int sign(int value) { return (value > 0) - (value < 0); }

// Compares neighbours in both directions. Being strict, it also fails on a name listed twice or on
// two names that differ just in case or accents.
void expectStrictlyAscending(const std::vector<std::string>& names)
{
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string& before = names[i - 1];
        const std::string& after = names[i];
        EXPECT_LT(compareText(before, after), 0) << before << " / " << after;
        EXPECT_GT(compareText(after, before), 0) << after << " / " << before;
        EXPECT_LT(compareTextCase(before, after), 0) << before << " / " << after;
        EXPECT_LT(collationKey(before), collationKey(after)) << before << " / " << after;
    }
}

TEST(Collation, KeepsTheBuiltInNamesInTheirListedOrder)
{
    // The neighbour check would pass on a shortened or empty list, so the sizes are fixed first.
    EXPECT_EQ(builtInLocations.size(), 161u);
    EXPECT_EQ(builtInOwners.size(), 51u);
    EXPECT_EQ(builtInSystems.size(), 43u);
    EXPECT_EQ(builtInTerritories.size(), 8u);
    expectStrictlyAscending(builtInLocations);
    expectStrictlyAscending(builtInOwners);
    expectStrictlyAscending(builtInSystems);
    expectStrictlyAscending(builtInTerritories);
}

TEST(Collation, OrdersCharacterByCharacter)
{
    // Characters are compared one by one, so "Freeport 10" comes before "Freeport 2" because 1 is
    // less than 2. An umlaut ranks with its base letter: "Lub" falls after "LPI" and before "Lux".
    // A text that is the start of another comes first.
    const std::vector<std::pair<std::string, std::string>> ascending = {
        {"LPI Sugarland", "L\xFC" "beck Border Station"},
        {"L\xFC" "beck Border Station", "Luxury Liner Hawaii"},
        {"Dauman Heavy Construction", "Daumann"},
        {"N/A", "Naval Forces"},
        {"Freeport 10", "Freeport 2"},
        {"Omega11", "Omega3"},
        {"Kruger", "Kruger Minerals"},
        {"", "a"},
        // blank and punctuation before digits, digits before letters
        {"a b", "a0"},
        {"a/", "a0"},
        {"a~", "a0"},
        {"a-", "a1"},
        {"a9", "aa"},
        {"a9", "a\xE9"},
        {"a\x80", "a0"},
        {"\xFD", "z"},
    };
    for (const auto& [before, after] : ascending) {
        EXPECT_LT(compareText(before, after), 0) << before << " / " << after;
        EXPECT_GT(compareText(after, before), 0) << after << " / " << before;
    }
}

TEST(Collation, IgnoresLetterCaseAndAccents)
{
    // One accented or joined character counts as a single letter: sharp s equals one "s", so the
    // match is "strase" and not "strasse", and the AE ligature equals a plain "a".
    const std::vector<std::pair<std::string, std::string>> equal = {
        {"Police", "police"},
        {"L\xFC" "beck", "LUBECK"},
        {"Stra\xDF" "e", "strase"},
        {"\xC6" "gir", "agir"},
        {"\x8A" "koda", "skoda"},
        {"\xC9" "cole \xC0 \xD1" "o", "ecole a no"},
        {"\xFF", "Y"},
    };
    for (const auto& [a, b] : equal) {
        EXPECT_EQ(compareText(a, b), 0) << a << " / " << b;
        EXPECT_EQ(collationKey(a), collationKey(b)) << a << " / " << b;
    }
}

TEST(Collation, CaseVariantBreaksTiesSmallLettersFirstAndIsTotal)
{
    // The tie order is police, Police, POLICE, and a plain letter comes before its accented form.
    // The result is 0 just for identical texts.
    EXPECT_LT(compareTextCase("police", "Police"), 0);
    EXPECT_GT(compareTextCase("POLICE", "Police"), 0);
    EXPECT_LT(compareTextCase("Lubeck", "L\xFC" "beck"), 0);
    EXPECT_EQ(compareTextCase("Police", "Police"), 0);
    // Letter case only decides between texts that are otherwise equal.
    EXPECT_LT(compareTextCase("apple", "Banana"), 0);
    EXPECT_LT(compareTextCase("Apple", "banana"), 0);
}

TEST(Collation, KeyOrderAgreesWithComparison)
{
    std::vector<std::string> samples = builtInOwners;
    // Adds what the owner names may lack: pairs that differ in case or accent, the empty text, a
    // blank and bytes at both ends of the upper half.
    samples.insert(samples.end(), {"police", "POLICE", "L\xFC" "beck", "Lubeck", "", " ", "0", "\xFF", "\x80"});
    for (const std::string& a : samples) {
        // Takes all ordered pairs, including a text with itself, so that swapped arguments and
        // equality are covered as well.
        for (const std::string& b : samples) {
            EXPECT_EQ(sign(collationKey(a).compare(collationKey(b))), sign(compareText(a, b))) << a << " / " << b;
            EXPECT_EQ(sign(compareTextCase(a, b)), -sign(compareTextCase(b, a))) << a << " / " << b;
            EXPECT_EQ(compareTextCase(a, b) == 0, a == b) << a << " / " << b;
        }
    }
}

} // namespace

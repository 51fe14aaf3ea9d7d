// ASCII letter case: only A..Z and a..z change, every other byte stays, and the locale has no say.
#include "format/AsciiCase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace orbilo {
namespace {

TEST(AsciiCase, ChangesAsciiLettersAndKeepsEveryOtherByte) {
    struct Row {
        const char* what;
        std::string text;
        std::string lowered;
        std::string uppered;
    };
    const Row rows[] = {
        {"letters, digits and signs", "Orbilo-Korrin 42", "orbilo-korrin 42", "ORBILO-KORRIN 42"},
        {"the bytes next to the letter ranges", "@[`{", "@[`{", "@[`{"},
        {"UTF-8 letters stay", "İstanbul É", "İstanbul É", "İSTANBUL É"},
        {"Latin-1 bytes stay", "caf\xE9 CAF\xC9", "caf\xE9 caf\xC9", "CAF\xE9 CAF\xC9"},
        {"a NUL byte stays", std::string("A\0b", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(AsciiLowered(row.text), row.lowered);
        EXPECT_EQ(AsciiUppered(row.text), row.uppered);
    }
}

TEST(AsciiCase, ComparesAndMatchesPrefixesCaseBlind) {
    struct Row {
        const char* text;
        const char* other;
        bool equal;
        bool startsWith;  // text starts with other
    };
    const Row rows[] = {
        {"KDE", "kde", true, true},
        {"MailTo:ann@korrin.example", "mailto:", false, true},
        {"mail", "mailto:", false, false},
        {"mailto", "mailto:", false, false},
        {"", "", true, true},
        {"x", "", false, true},
        // Bytes 32 apart that are no letters, as a careless bit trick would pair them.
        {"@[", "`{", false, false},
        {"É", "é", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " | " + row.other);
        EXPECT_EQ(EqualsAsciiCaseBlind(row.text, row.other), row.equal);
        EXPECT_EQ(EqualsAsciiCaseBlind(row.other, row.text), row.equal);
        EXPECT_EQ(StartsWithAsciiCaseBlind(row.text, row.other), row.startsWith);
    }
}

// In a Turkish locale the C library's tolower leaves 'I' alone (its lower case is the dotless
// i), so a locale-bound check would miss "MAILTO:".
TEST(AsciiCase, ATurkishLocaleChangesNothing) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "no tr_TR.UTF-8 locale here";
    const bool startsWith = StartsWithAsciiCaseBlind("MAILTO:ann@korrin.example", "mailto:");
    const std::string lowered = AsciiLowered("MAILTO:");
    const std::string uppered = AsciiUppered("mailto:");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(startsWith);
    EXPECT_EQ(lowered, "mailto:");
    EXPECT_EQ(uppered, "MAILTO:");
}

}  // namespace
}  // namespace orbilo

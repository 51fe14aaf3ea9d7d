/*
 * Checks NaturalLess as a sort predicate. The expected order shows digit runs compared by value (9
 * before 10, file2 before file10), letters compared without case but A before a, x007 before x7,
 * and é after z. The second test checks, over every pair of a small set, that it is irreflexive
 * and orders distinct strings exactly one way.
 */
#include "format/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orbilo {
namespace {

TEST(NaturalOrder, SortsAsAFileManagerDoes) {
    std::vector<std::string> names = {"file10.txt", "File2.txt", "file1.txt", "b",  "A", "a", "x007",
                                      "x7",         "x08",       "",          "10", "9", "é", "z"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"", "9", "10", "A", "a", "b", "file1.txt", "File2.txt",
                                               "file10.txt", "x007", "x7", "x08", "z", "é"}));
}

TEST(NaturalOrder, IsAStrictOrder) {
    const std::vector<std::string> names = {"a", "A", "a1", "a01", "a10", "a2b", "a2", "ab", "Ab", "0", "00"};
    for (const std::string& a : names) {
        EXPECT_FALSE(NaturalLess(a, a)) << a;
        for (const std::string& b : names) {
            if (a == b) continue;
            // Names equal by value or case, like "a1" and "a01" or "ab" and "Ab", must still be
            // ordered.
            EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a)) << a << " / " << b;
        }
    }
}

}  // namespace
}  // namespace orbilo

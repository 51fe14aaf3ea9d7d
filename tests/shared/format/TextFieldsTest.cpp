// Filling a catalogue text's fields.
#include "format/TextFields.h"

#include <gtest/gtest.h>

namespace orbilo {
namespace {

TEST(TextFields, EachFieldFilledWhereverItStands) {
    const std::vector<TextField> fields = {{"{launcherexe}", "Orbilo.bin"}, {"{exe}", "OrbiloHelp.bin"}};
    EXPECT_EQ(FillTextFields("Run {launcherexe}, not {exe}; {exe}!", fields),
              "Run Orbilo.bin, not OrbiloHelp.bin; OrbiloHelp.bin!");
    EXPECT_EQ(FillTextFields("{exe}{exe}", fields), "OrbiloHelp.binOrbiloHelp.bin");
    EXPECT_EQ(FillTextFields("", fields), "");
}

TEST(TextFields, ValuesAndUnknownBracesAreLeftAsTheyAre) {
    // A program whose name holds a field's name: its value is not filled again.
    const std::vector<TextField> fields = {{"{name}", "{exe} {name}"}, {"{exe}", "x.bin"}};
    EXPECT_EQ(FillTextFields("{name} runs {exe}", fields), "{exe} {name} runs x.bin");
    EXPECT_EQ(FillTextFields("{nam} { {exe", fields), "{nam} { {exe");
    EXPECT_EQ(FillTextFields("ends with {", fields), "ends with {");
}

}  // namespace
}  // namespace orbilo

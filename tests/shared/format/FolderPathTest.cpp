// A folder's path taken apart for the folder lists, on both kinds of separator.
#include "format/FolderPath.h"

#include <gtest/gtest.h>

namespace orbilo {
namespace {

// Steps renders the chain as one string of name=path pairs so a whole chain compares at once, e.g.
// "/home/ann" gives three steps ending in ann=/home/ann.
std::string Steps(std::string_view folder, char separator) {
    std::string text;
    for (const FolderStep& step : FolderChain(folder, separator)) text += step.name + "=" + step.path + ";";
    return text;
}

TEST(FolderPath, ChainFromTheRootDown) {
    EXPECT_EQ(Steps("/", '/'), "/=/;");
    EXPECT_EQ(Steps("/home/ann", '/'), "/=/;home=/home;ann=/home/ann;");
    // A doubled or trailing separator yields no empty step: the chain matches the one for
    // "/home/ann".
    EXPECT_EQ(Steps("/home//ann/", '/'), "/=/;home=/home;ann=/home/ann;");
    EXPECT_EQ(Steps("/media/ann/MY STICK", '/'), "/=/;media=/media;ann=/media/ann;MY STICK=/media/ann/MY STICK;");
    // With a backslash the drive keeps its separator in the root step, "E:\\", while a bare "E:"
    // below gives one step without it.
    EXPECT_EQ(Steps("E:\\Apps\\Korrin", '\\'), "E:\\=E:\\;Apps=E:\\Apps;Korrin=E:\\Apps\\Korrin;");
    EXPECT_EQ(Steps("E:", '\\'), "E:=E:;");
}

TEST(FolderPath, JoinNeverDoublesTheSeparator) {
    EXPECT_EQ(JoinPath("/", "etc", '/'), "/etc");
    EXPECT_EQ(JoinPath("/home/ann", "a b", '/'), "/home/ann/a b");
    EXPECT_EQ(JoinPath("E:\\", "Apps", '\\'), "E:\\Apps");
    // A drive without a separator still gets one when joined, so "E:" and "Apps" give "E:\\Apps",
    // as "E:\\" does.
    EXPECT_EQ(JoinPath("E:", "Apps", '\\'), "E:\\Apps");
}

}  // namespace
}  // namespace orbilo

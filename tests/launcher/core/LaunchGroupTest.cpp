// A group keeps its items in one buffer: renames and removals leave unused bytes behind that are
// given back from time to time, and texts read from the group may be handed back to it.
#include "core/LaunchList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupItems.h"

namespace orbilo {
namespace {

// The same changes made to the group and to two plain lists: they must always agree, through
// the rewrites of the buffer that many renames and removals cause.
TEST(LaunchGroupTest, ManyRenamesAndRemovesKeepEveryOtherItem) {
    LaunchGroup group;
    std::vector<std::string> names;
    std::vector<std::string> paths;
    const std::string longPart(300, 'x');
    for (int i = 0; i < 2000; ++i) {
        names.push_back("name " + std::to_string(i));
        paths.push_back("/path/" + std::to_string(i) + longPart);
        ASSERT_TRUE(group.Append(names.back(), paths.back()));
    }
    for (int round = 0; round < 3000; ++round) {
        const int position = (round * 7919) % static_cast<int>(names.size());
        if (round % 3 == 0 && names.size() > 100) {
            ASSERT_TRUE(group.Remove(position));
            names.erase(names.begin() + position);
            paths.erase(paths.begin() + position);
        } else {
            names[static_cast<std::size_t>(position)] = "renamed " + std::to_string(round) + longPart;
            ASSERT_TRUE(group.Rename(position, names[static_cast<std::size_t>(position)]));
        }
    }
    EXPECT_EQ(Names(group), names);
    EXPECT_EQ(Paths(group), paths);
}

// A text read from the group points into its buffer, which an append or a rename may move.
TEST(LaunchGroupTest, TakesBackTextsReadFromItself) {
    LaunchGroup group;
    group.Append("first", "/one");
    for (int i = 0; i < 100; ++i) group.Append(group.NameAt(i), group.PathAt(0));
    EXPECT_EQ(group.Count(), 101);
    EXPECT_EQ(group.NameAt(100), "first");
    EXPECT_EQ(group.PathAt(100), "/one");
    group.Rename(0, group.PathAt(0));
    EXPECT_EQ(group.NameAt(0), "/one");
    EXPECT_EQ(group.PathAt(0), "/one");
    EXPECT_EQ(group.NameAt(1), "first");
}

TEST(LaunchGroupTest, HoldsAtMostTheCountsLimitAndAnswersNothingOutOfRange) {
    LaunchGroup group;
    for (int i = 0; i < kMaxGroupItems; ++i) ASSERT_TRUE(group.Append("n", "p"));
    EXPECT_TRUE(group.Full());
    EXPECT_FALSE(group.Append("one more", "p"));
    group.AppendLoaded("loaded", "beyond");  // a load never drops what it read
    EXPECT_EQ(group.Count(), kMaxGroupItems + 1);
    EXPECT_EQ(group.NameAt(kMaxGroupItems + 1), "");
    EXPECT_EQ(group.PathAt(-1), "");
    EXPECT_FALSE(group.Rename(-1, "x"));
    EXPECT_FALSE(group.Remove(kMaxGroupItems + 1));
}

class CountingWatcher : public LaunchGroupWatcher {
  public:
    void Appended(const LaunchGroup&, int) override { ++calls; }
    void Removing(const LaunchGroup&, int) override { ++calls; }
    void Renaming(const LaunchGroup&, int) override { ++calls; }
    void Renamed(const LaunchGroup&, int) override { ++calls; }
    void Replaced(const LaunchGroup&) override { ++calls; }
    int calls = 0;
};

// A copy has the items and not the watcher: a change of the copy must not reach the watcher of
// the group it was copied from, whose index would then describe names it does not hold.
TEST(LaunchGroupTest, ACopyIsEqualAndUnwatched) {
    LaunchGroup group;
    CountingWatcher watcher;
    group.SetWatcher(&watcher);
    group.Append("a", "/a");
    EXPECT_EQ(watcher.calls, 1);
    LaunchGroup copy = group;
    EXPECT_TRUE(copy == group);
    copy.Append("b", "/b");
    copy.Remove(0);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_FALSE(copy == group);
    group = copy;  // the watched group is told it holds other items now
    EXPECT_EQ(watcher.calls, 2);
    EXPECT_TRUE(copy == group);
    group.SetWatcher(nullptr);
}

}  // namespace
}  // namespace orbilo

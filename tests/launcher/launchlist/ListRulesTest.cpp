// The rules of adding, renaming and removing Launch List items, and the order of the checks.
#include "launchlist/ListRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFileSystem.h"
#include "GroupItems.h"
#include "core/Context.h"

namespace orbilo::test {
namespace {

// Each test gets a fresh fixture, so items appended in one test never reach another. The rules
// object holds the context's sibling table and launch list plus the fake file system, and the
// tests expect later changes to ctx or fileSystem to change its answers.
class ListRulesTest : public testing::Test {
  protected:
    // Only three paths exist in the fake: edit.bin and notes.txt as plain files, and script marked
    // as a program. Paths the tests use without adding them here, such as missing.bin or
    // Documents, are unknown to the fake. With SiblingLast at 1, both sibling entries (indexes 0
    // and 1) count as siblings.
    ListRulesTest() {
        fileSystem.AddFile("/opt/tools/edit.bin");
        fileSystem.AddFile("/opt/tools/script");
        fileSystem.MarkProgram("/opt/tools/script");
        fileSystem.AddFile("/home/ann/notes.txt");
        ctx.siblings.SiblingNames = {"SankhyaGuru", "VajanGuru"};
        ctx.siblings.SiblingPaths = {"/opt/korrin/SankhyaGuru.bin", "/opt/korrin/VajanGuru.bin"};
        ctx.siblings.SiblingLast = 1;
    }

    // Returns a reference, so appends go straight into the same launch list that rules checks.
    LaunchGroup& List(Group group) { return ctx.launchList[group]; }

    Context ctx;
    FakeFileSystem fileSystem;
    // Declared after ctx and fileSystem, so it is built after them. Members are initialised in
    // declaration order, and moving this line up would bind it to objects not yet constructed.
    ListRules rules{ctx.siblings, ctx.launchList, fileSystem};
};

TEST_F(ListRulesTest, NamesAreUniquePerGroupWhateverTheirCapitals) {
    List(Group::Program).Append("EDITOR", "/opt/tools/edit.bin");
    List(Group::Program).Append("Éditeur", "/opt/tools/script");
    // "Editor" matches "EDITOR", and "éDITEUR" matches "Éditeur", so case folding covers accented
    // capitals too.
    EXPECT_EQ(rules.CheckNameListed("Editor", Group::Program), MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(rules.CheckNameListed("éDITEUR", Group::Program), MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(rules.CheckNameListed("Editor", Group::File), std::nullopt);
    // Nothing but letter case is ignored.
    EXPECT_EQ(rules.CheckNameListed("Editor ", Group::Program), std::nullopt);
    // An unaccented "Editeur" is not "Éditeur": only case is folded, never accents.
    EXPECT_EQ(rules.CheckNameListed("Editeur", Group::Program), std::nullopt);

    // CheckAddToList runs the name check in the group the kind leads to. Program kind lands in the
    // Program group, where "EDITOR" is listed. notes.txt as a File lands in the empty File group.
    EXPECT_EQ(rules.CheckAddToList(AddKind::Program, "Editor", "/opt/tools/other.bin"),
              MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(rules.CheckAddToList(AddKind::File, "Editor", "/home/ann/notes.txt"), std::nullopt);
}

// A path matches only byte for byte and only within its own group. A capital letter or a trailing
// slash makes it a new path.
TEST_F(ListRulesTest, PathsCompareExactly) {
    List(Group::File).Append("Notes", "/home/ann/notes.txt");
    EXPECT_EQ(rules.CheckPathListed("/home/ann/notes.txt", Group::File), MessageId::MessagePathAlreadyListed);
    EXPECT_EQ(rules.CheckPathListed("/home/ann/Notes.txt", Group::File), std::nullopt);
    EXPECT_EQ(rules.CheckPathListed("/home/ann/notes.txt/", Group::File), std::nullopt);
    EXPECT_EQ(rules.CheckPathListed("/home/ann/notes.txt", Group::Program), std::nullopt);
}

// Each row gives the kind, the path, and the group and info text the add must produce. A File-kind
// add of edit.bin or of the marked script lands in Program. The unknown missing.bin still lands in
// File.
TEST_F(ListRulesTest, EachKindGoesToItsGroupWithItsInfoText) {
    const struct {
        AddKind kind;
        const char* path;
        Group group;
        const char* info;
    } rows[] = {
        {AddKind::Program, "/opt/tools/edit.bin", Group::Program, "Program Added To List : Click To Hide"},
        {AddKind::File, "/opt/tools/edit.bin", Group::Program, "Program Added To List : Click To Hide"},
        {AddKind::File, "/opt/tools/script", Group::Program, "Program Added To List : Click To Hide"},
        {AddKind::File, "/home/ann/notes.txt", Group::File, "File Added To List : Click To Hide"},
        {AddKind::File, "/home/ann/missing.bin", Group::File, "File Added To List : Click To Hide"},
        {AddKind::Folder, "/home/ann/Documents", Group::Folder, "Folder Added To List : Click To Hide"},
    };
    int added = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // The counter gives each row a new name, Item0 to Item5, so no add is refused for its
        // name.
        const std::string name = "Item" + std::to_string(added++);
        const AddOutcome outcome = rules.AddListItem(row.kind, name, row.path);
        EXPECT_TRUE(outcome.Added());
        EXPECT_EQ(outcome.group, row.group);
        EXPECT_EQ(outcome.infoText, row.info);
        EXPECT_EQ(Names(List(row.group)).back(), name);
        EXPECT_EQ(Paths(List(row.group)).back(), row.path);
    }
    // Six rows give six items spread over the three groups, so each add placed exactly one item.
    EXPECT_EQ(List(Group::Program).Count() + List(Group::File).Count() + List(Group::Folder).Count(), added);
}

TEST_F(ListRulesTest, UndecidableProgramFileCountsAsADocument) {
    // When the fake fails the program check, ChooseGroup falls back to the File group. This
    // happens even for edit.bin, which otherwise lands in Program.
    fileSystem.FailOn("IsProgramFile");
    EXPECT_EQ(rules.ChooseGroup(AddKind::File, "/opt/tools/edit.bin").group, Group::File);
}

// Sibling paths compare case-sensitively. SiblingLast is the last index checked, inclusive. At 0
// only SankhyaGuru counts, 5 still stops at the two entries, and -1 leaves none.
TEST_F(ListRulesTest, SiblingExecutablesAreRefusedUpToSiblingLast) {
    EXPECT_EQ(rules.CheckFamilyProgram("/opt/korrin/VajanGuru.bin"), MessageId::MessageFamilyProgram);
    EXPECT_EQ(rules.CheckFamilyProgram("/opt/korrin/vajanguru.bin"), std::nullopt);
    EXPECT_EQ(rules.CheckAddToList(AddKind::Program, "Vajan", "/opt/korrin/VajanGuru.bin"),
              MessageId::MessageFamilyProgram);

    ctx.siblings.SiblingLast = 0;
    EXPECT_EQ(rules.CheckFamilyProgram("/opt/korrin/VajanGuru.bin"), std::nullopt);
    ctx.siblings.SiblingLast = 5;  // a count beyond the list never reads past it
    EXPECT_EQ(rules.CheckFamilyProgram("/opt/korrin/VajanGuru.bin"), MessageId::MessageFamilyProgram);
    ctx.siblings.SiblingLast = -1;
    EXPECT_EQ(rules.CheckFamilyProgram("/opt/korrin/SankhyaGuru.bin"), std::nullopt);
}

// Both test items are listed in Program, so each call below shows which check wins when several
// would fail.
TEST_F(ListRulesTest, AddToListChecksInTheirOrder) {
    fileSystem.AddFile("/opt/korrin/SankhyaGuru.bin");
    List(Group::Program).Append("Sankhya", "/opt/korrin/SankhyaGuru.bin");
    List(Group::Program).Append("Editor", "/opt/tools/edit.bin");
    // A sibling comes before the path, the path before the name.
    EXPECT_EQ(rules.CheckAddToList(AddKind::File, "Editor", "/opt/korrin/SankhyaGuru.bin"),
              MessageId::MessageFamilyProgram);
    // edit.bin and "Editor" are both listed; the path message wins over the name.
    EXPECT_EQ(rules.CheckAddToList(AddKind::File, "Editor", "/opt/tools/edit.bin"),
              MessageId::MessagePathAlreadyListed);
    // script is not yet listed, so the lowercase "editor" fails only on its name.
    EXPECT_EQ(rules.CheckAddToList(AddKind::File, "editor", "/opt/tools/script"),
              MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(rules.CheckAddToList(AddKind::File, "Script", "/opt/tools/script"), std::nullopt);
    // A folder is checked against the Folder group only.
    EXPECT_EQ(rules.CheckAddToList(AddKind::Folder, "Editor", "/opt/tools/edit.bin"), std::nullopt);
}

// CheckAddUrl tests the address before the name. A listed address with a listed name reports the
// address.
TEST_F(ListRulesTest, AddUrlRefusesAListedAddressThenAListedName) {
    List(Group::Web).Append("News", "https://news.example.org/");
    EXPECT_EQ(rules.CheckAddUrl("Other", "https://news.example.org/"), MessageId::MessagePathAlreadyListed);
    EXPECT_EQ(rules.CheckAddUrl("NEWS", "https://news.example.org/"), MessageId::MessagePathAlreadyListed);
    EXPECT_EQ(rules.CheckAddUrl("NEWS", "https://other.example.org/"), MessageId::MessageNameAlreadyListed);
    // Addresses compare exactly, so a capital in the host is a new address.
    EXPECT_EQ(rules.CheckAddUrl("Other", "https://News.example.org/"), std::nullopt);

    // AddWebItem appends at the end, keeping earlier items in order.
    const AddOutcome outcome = rules.AddWebItem("Other", "https://other.example.org/");
    EXPECT_TRUE(outcome.Added());
    EXPECT_EQ(outcome.group, Group::Web);
    EXPECT_EQ(outcome.infoText, "Site Added To List : Click To Hide");
    EXPECT_EQ(Paths(List(Group::Web)),
              (std::vector<std::string>{"https://news.example.org/", "https://other.example.org/"}));
}

// kMaxGroupItems is 32767, and each group has its own limit. A full Web group refuses the add with
// MessageListFull, an empty info text and no new item.
TEST_F(ListRulesTest, FullGroupRefusesOneMore) {
    LaunchGroup& web = List(Group::Web);
    for (int i = 0; i < kMaxGroupItems; ++i) web.Append(std::to_string(i), std::to_string(i));
    ASSERT_EQ(web.Count(), 32767);
    EXPECT_EQ(rules.CheckAddUrl("new", "https://new.example/"), MessageId::MessageListFull);
    const AddOutcome outcome = rules.AddWebItem("new", "https://new.example/");
    EXPECT_FALSE(outcome.Added());
    EXPECT_EQ(outcome.messageId, MessageId::MessageListFull);
    EXPECT_EQ(outcome.infoText, "");
    EXPECT_EQ(web.Count(), 32767);
    // Another group still has room.
    EXPECT_EQ(rules.CheckAddToList(AddKind::Folder, "new", "/home/ann"), std::nullopt);
}

// The new name is compared with every name in the group, including the item's own. Renaming
// "Editor" to "EDITOR" is therefore refused, and only the name changes, never the path.
TEST_F(ListRulesTest, RenameComparesWithTheWholeGroupItsOwnNameIncluded) {
    LaunchGroup& programs = List(Group::Program);
    programs.Append("Editor", "/opt/tools/edit.bin");
    programs.Append("Script", "/opt/tools/script");
    EXPECT_EQ(rules.Rename(Group::Program, 0, "EDITOR"), MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(rules.Rename(Group::Program, 0, "script"), MessageId::MessageNameAlreadyListed);
    EXPECT_EQ(Names(programs), (std::vector<std::string>{"Editor", "Script"}));

    EXPECT_EQ(rules.Rename(Group::Program, 1, "Runner"), std::nullopt);
    EXPECT_EQ(Names(programs), (std::vector<std::string>{"Editor", "Runner"}));
    EXPECT_EQ(Paths(programs), (std::vector<std::string>{"/opt/tools/edit.bin", "/opt/tools/script"}));

    // An index past the end, or below zero, returns no message and changes nothing.
    EXPECT_EQ(rules.Rename(Group::Program, 2, "Other"), std::nullopt);
    EXPECT_EQ(rules.Rename(Group::Program, -1, "Other"), std::nullopt);
    EXPECT_EQ(Names(programs), (std::vector<std::string>{"Editor", "Runner"}));
}

TEST_F(ListRulesTest, RemoveMovesLaterItemsUp) {
    LaunchGroup& files = List(Group::File);
    files.Append("A", "/a");
    files.Append("B", "/b");
    files.Append("C", "/c");
    // Index 3 equals the count of three, so it is out of range and Remove returns false.
    EXPECT_FALSE(rules.Remove(Group::File, 3));
    EXPECT_TRUE(rules.Remove(Group::File, 1));
    EXPECT_EQ(ctx.launchList.Count(Group::File), 2);
    // After removing B, C moves from index 2 to 1. Index 2 and any negative index now read as
    // empty strings.
    EXPECT_EQ(ctx.launchList.NameAt(Group::File, 1), "C");
    EXPECT_EQ(ctx.launchList.PathAt(Group::File, 1), "/c");
    EXPECT_EQ(ctx.launchList.NameAt(Group::File, 2), "");
    EXPECT_EQ(ctx.launchList.PathAt(Group::File, -1), "");
}

}  // namespace
}  // namespace orbilo::test

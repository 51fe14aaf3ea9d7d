// The list maintenance rules: unique names and paths per group, no sibling executables, and
// the groups that additions go to.
#include "launchlist/ListRules.h"

#include <algorithm>
#include <exception>

#include "core/Texts.h"
#include "format/TextCase.h"
#include "services/FileSystem.h"

namespace orbilo {

ListRules::ListRules(const SiblingState& siblings, LaunchList& launchList, FileSystem& fileSystem)
    : m_siblings(siblings), m_launchList(launchList), m_fileSystem(fileSystem) {}

// Both sides are lower-cased on each comparison, so "Notes" is refused when "notes" is listed; the
// first match ends the scan, and an empty group refuses nothing.
Refusal ListRules::CheckNameListed(const std::string& name, Group group) const {
    const std::string lowered = LowerCased(name);
    const LaunchGroup& items = m_launchList[group];
    for (int i = 0; i < items.Count(); ++i) {
        if (LowerCased(items.NameAt(i)) == lowered) return MessageId::MessageNameAlreadyListed;
    }
    return {};
}

// No case folding here: "C:\A.exe" and "c:\a.exe" count as two different paths.
Refusal ListRules::CheckPathListed(const std::string& path, Group group) const {
    const LaunchGroup& items = m_launchList[group];
    for (int i = 0; i < items.Count(); ++i) {
        if (items.PathAt(i) == path) return MessageId::MessagePathAlreadyListed;
    }
    return {};
}

Refusal ListRules::CheckFamilyProgram(const std::string& path) const {
    const SiblingState& siblings = m_siblings;
    // SiblingLast is clamped to the last index of SiblingPaths, so a count above the stored paths
    // never reads past the vector; a SiblingLast of -1 or an empty vector leaves last at -1 and
    // checks nothing. Example: SiblingLast 5 with 3 paths gives last 2.
    const int last = std::min(siblings.SiblingLast, static_cast<int>(siblings.SiblingPaths.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (siblings.SiblingPaths[static_cast<std::size_t>(i)] == path)
            return MessageId::MessageFamilyProgram;
    }
    return {};
}

Refusal ListRules::CheckRoom(Group group) const {
    if (m_launchList[group].Full()) return MessageId::MessageListFull;
    return {};
}

// Only kind File asks the file system; the other two kinds map straight to their group whatever
// the path holds.
ListChoice ListRules::ChooseGroup(AddKind kind, const std::string& path) {
    switch (kind) {
        case AddKind::Program:
            return {Group::Program, texts::kProgramAddedInfo};
        case AddKind::Folder:
            return {Group::Folder, texts::kFolderAddedInfo};
        case AddKind::File:
            break;
    }
    bool program = false;
    // When IsProgramFile throws, program keeps its false start value and the item falls through to
    // the File group.
    try {
        program = m_fileSystem.IsProgramFile(path);
    } catch (const std::exception&) {
        // Cannot tell: a document is the harmless guess, it is opened rather than started.
    }
    if (program) return {Group::Program, texts::kProgramAddedInfo};
    return {Group::File, texts::kFileAddedInfo};
}

// The checks run in order and each runs only while nothing has refused yet, so the first refusal
// is the one answered. The sibling check applies only when the path lands in the Program group.
Refusal ListRules::CheckAddToList(AddKind kind, const std::string& name, const std::string& path) {
    const Group group = ChooseGroup(kind, path).group;
    Refusal refusal;
    if (group == Group::Program) refusal = CheckFamilyProgram(path);
    if (!refusal) refusal = CheckPathListed(path, group);
    if (!refusal) refusal = CheckNameListed(name, group);
    if (!refusal) refusal = CheckRoom(group);
    return refusal;
}

Refusal ListRules::CheckAddUrl(const std::string& name, const std::string& url) const {
    Refusal refusal = CheckPathListed(url, Group::Web);
    if (!refusal) refusal = CheckNameListed(name, Group::Web);
    if (!refusal) refusal = CheckRoom(Group::Web);
    return refusal;
}

// The group is chosen again here, asking the file system anew for kind File; Append failing is
// taken as the group being full.
AddOutcome ListRules::AddListItem(AddKind kind, const std::string& name, const std::string& path) {
    ListChoice choice = ChooseGroup(kind, path);
    if (!m_launchList[choice.group].Append(name, path)) return {MessageId::MessageListFull, choice.group, {}};
    return {std::nullopt, choice.group, std::move(choice.infoText)};
}

AddOutcome ListRules::AddWebItem(const std::string& name, const std::string& url) {
    if (!m_launchList[Group::Web].Append(name, url)) return {MessageId::MessageListFull, Group::Web, {}};
    return {std::nullopt, Group::Web, texts::kSiteAddedInfo};
}

// The name check is done before the item is touched, so a refused rename leaves the group
// unchanged.
Refusal ListRules::Rename(Group group, int position, const std::string& newName) {
    LaunchGroup& items = m_launchList[group];
    if (!items.Holds(position)) return {};
    Refusal refusal = CheckNameListed(newName, group);
    if (!refusal) items.Rename(position, newName);
    return refusal;
}

bool ListRules::Remove(Group group, int position) {
    return m_launchList[group].Remove(position);
}

}  // namespace orbilo

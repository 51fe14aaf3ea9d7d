// The rules every addition, rename and removal of a Launch List item passes. Each check answers
// the message that refuses, or nothing; the caller shows it and stops.
#pragma once

#include <optional>
#include <string>

#include "core/LaunchList.h"
#include "core/MessageId.h"
#include "core/SiblingState.h"

namespace orbilo {

class FileSystem;

// The option buttons of the Add To List box, in their order there.
enum class AddKind { Program = 0, File = 1, Folder = 2 };

// The message that refuses an addition or a rename; nothing when it may go ahead.
using Refusal = std::optional<MessageId>;

// Where an item of the Add To List box goes, and the info text that announces it.
struct ListChoice {
    Group group = Group::File;
    std::string infoText;
};

// What an addition did: the group and info text when it was added, the refusing message ID
// (and no info text) when not.
struct AddOutcome {
    Refusal messageId;
    Group group = Group::File;
    std::string infoText;

    bool Added() const { return !messageId; }
};

class ListRules {
  public:
    ListRules(const SiblingState& siblings, LaunchList& launchList, FileSystem& fileSystem);

    // The name against every Launch Name of the group, both lower-cased; otherwise exact.
    Refusal CheckNameListed(const std::string& name, Group group) const;
    // The path against every Launch Path of the group, exactly, case included.
    Refusal CheckPathListed(const std::string& path, Group group) const;
    // The path against the sibling programs' executables, exactly.
    Refusal CheckFamilyProgram(const std::string& path) const;
    // Whether the group can take one more item.
    Refusal CheckRoom(Group group) const;

    // Kind "Prog." and "Folder" decide by themselves; kind "File" goes to the Program group
    // when the path is a program file.
    ListChoice ChooseGroup(AddKind kind, const std::string& path);

    // The Add To List box's checks in their order, after the drive permission check the box
    // runs first: a sibling's executable, the path, the name, then room in the group. The first
    // refusing message, or nothing.
    Refusal CheckAddToList(AddKind kind, const std::string& name, const std::string& path);
    // The Add URL box's checks in their order: the URL, the name, room in the Web Site group.
    Refusal CheckAddUrl(const std::string& name, const std::string& url) const;

    // Appends to the chosen group. Refused only when the group is full.
    AddOutcome AddListItem(AddKind kind, const std::string& name, const std::string& path);
    AddOutcome AddWebItem(const std::string& name, const std::string& url);

    // Renames after CheckNameListed against the whole group, the item's own name included, so
    // changing only the capitals of a name is refused. Answers the refusing message, or nothing;
    // a position outside the group changes nothing.
    Refusal Rename(Group group, int position, const std::string& newName);
    // Removes the item; later items move up by one. False for a position outside the group.
    bool Remove(Group group, int position);

  private:
    const SiblingState& m_siblings;
    LaunchList& m_launchList;
    FileSystem& m_fileSystem;
};

}  // namespace orbilo

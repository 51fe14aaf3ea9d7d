// The one home computer of a launcher on removable media: its identity file, the comparison
// at start, Remember My Computer, and the rule for which paths may join the Launch List.
#pragma once

#include <string>

#include "core/HomeMachineState.h"
#include "core/Location.h"

namespace orbilo {

class FileSystem;
class Management;
class MessageSink;

// The add rule's answer: the refusal to show with OK alone (empty when the path may be added),
// and whether closing it makes Remember My Computer usable.
struct DriveRefusal {
    std::string text;
    bool enableRemember = false;

    bool Refused() const { return !text.empty(); }
};

class HomeMachine {
  public:
    HomeMachine(const Location& location, const DataFiles& files, HomeMachineState& home,
                FileSystem& fileSystem, Management& management, MessageSink& messages)
        : m_location(location),
          m_files(files),
          m_home(home),
          m_fileSystem(fileSystem),
          m_management(management),
          m_messages(messages) {}

    // Whether this computer has the identity stored in the file. A damaged file means a stranger;
    // a computer that cannot be examined is reported and counts as a stranger too.
    bool DeclareOwnerOnMedia(const std::string& identityFile);
    // Removable mode: MachineFileMissing and HomeMachine for this computer. In fixed mode both
    // stay false.
    void ReadAtStart();
    // Records this computer as the home machine. On success MachineFileMissing becomes false and
    // HomeMachine true; on failure the plain message is shown and nothing changes. Returns
    // whether it succeeded (the Preferences box then disables its button).
    bool RememberMyComputer();
    // The add rule for a Program, File or Folder path. PickedDriveType is empty afterwards.
    DriveRefusal CheckDrivePermission(const std::string& path);

  private:
    const Location& m_location;
    const DataFiles& m_files;
    HomeMachineState& m_home;
    FileSystem& m_fileSystem;
    Management& m_management;
    MessageSink& m_messages;
};

}  // namespace orbilo

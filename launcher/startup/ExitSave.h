// The exit save of the data folder as one commit (format/FileCommit): the settings file and the
// list files, the home machine's included, replaced together or not at all; the recovery of an
// interrupted save at start; and the telling of a failed save, now or at the next start.
// docs/SAVING.md explains the whole.
#pragma once

#include <string>
#include <vector>

#include "core/AppIdentity.h"
#include "core/Location.h"
#include "core/MessageSink.h"
#include "launchlist/LaunchListStore.h"
#include "settings/SettingsFile.h"

namespace orbilo {

class FileSystem;

// The note a failed save leaves in the data folder, so that the next start tells it when the
// ending session could not (a signal, a session manager, a dialog that could not wait).
inline constexpr const char* kSaveFailedNoteName = "SaveFailed.Korrin";

// What an exit save did.
struct SaveOutcome {
    // Every file of the save is the new one, or will be at the next start (its journal is in place).
    bool saved = false;
    std::vector<std::string> files;  // the names of the files the save replaces
    std::string failedFile;          // the file that could not be written; empty: the folder itself
    std::string reason;              // the system's words
    bool remembered = false;         // the failure note is on disk for the next start
};

class ExitSave {
  public:
    ExitSave(const AppIdentity& app, const Location& location, const DataFiles& files,
             SettingsFile& settingsFile, LaunchListStore& store, FileSystem& fileSystem,
             MessageSink& messages)
        : m_app(app),
          m_location(location),
          m_files(files),
          m_settingsFile(settingsFile),
          m_store(store),
          m_fileSystem(fileSystem),
          m_messages(messages) {}

    // Start, once the data folder is known and before any file of it is read: finishes a save
    // that was decided, removes the temporary files of one that was not and every other
    // leftover. False, after a message that ends the program, when a decided save cannot be
    // finished: the folder then holds old and new files side by side and must not be read.
    bool RecoverAtStart();
    // The data folder stayed held by another process (an earlier Orbilo still saving): a message
    // that ends the program.
    void TellFolderBusy();
    // After the Launch List is loaded: a failed save the last session could not tell, from its
    // note, which then goes.
    void TellRememberedFailure();

    // Exit: the window position, the options and counts, and the list files, as one commit. No
    // dialog: usable where none can wait. A failure leaves every old file as it was and the note
    // for the next start.
    SaveOutcome Save(int topTwips, int leftTwips);
    // Shows a failed save's message now; the note goes once the message is closed.
    void TellFailure(const SaveOutcome& outcome);

    // The message for a failed save; lastTime: as the next start tells it.
    std::string FailureText(const SaveOutcome& outcome, bool lastTime) const;

  private:
    // The file holds exactly these bytes now.
    bool OnDiskAlready(const std::string& path, const std::string& content);
    void ForgetEarlierFailure();
    void RememberFailure(SaveOutcome& outcome);
    std::string NotePath() const;

    const AppIdentity& m_app;
    const Location& m_location;
    const DataFiles& m_files;
    SettingsFile& m_settingsFile;
    LaunchListStore& m_store;
    FileSystem& m_fileSystem;
    MessageSink& m_messages;
};

}  // namespace orbilo

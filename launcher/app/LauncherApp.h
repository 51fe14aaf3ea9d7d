// The one place that builds and wires the launcher: the context, the messages and the start-up
// first, then, once the start-up checks pass, the strip, its boxes and their logic.
#pragma once

#include <memory>

#include "app/BackgroundLoad.h"
#include "app/LauncherWindows.h"
#include "app/SessionEnd.h"
#include "core/Context.h"
#include "messages/MessageUi.h"
#include "messages/Messages.h"
#include "services/Services.h"
#include "startup/Startup.h"

namespace orbilo {

// The message dialog, silent while the session ends: nobody is there to answer, and the session
// manager would wait on a dialog nobody sees. Such a message is taken as closed, which is Cancel.
class SessionMessageUi : public MessageUi {
  public:
    SessionMessageUi(MessageUi& dialog, const bool& sessionEnding)
        : m_dialog(dialog), m_sessionEnding(sessionEnding) {}
    MessageReply ShowModal(const MessageView& view) override {
        return m_sessionEnding ? MessageReply{} : m_dialog.ShowModal(view);
    }

  private:
    MessageUi& m_dialog;
    const bool& m_sessionEnding;
};

// The message dialog, built when the first message is shown: most starts show none, and building
// it cost the start several milliseconds before the strip.
class DialogOnDemand : public MessageUi {
  public:
    MessageReply ShowModal(const MessageView& view) override;

  private:
    std::unique_ptr<MessageUi> m_dialog;
};

class LauncherApp {
  public:
    LauncherApp(const Services& services, MessageUi& messageUi);
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    // The start-up checks and settings and the Launch List; false when the program must end.
    bool Start();
    // Builds and shows the strip (with the first-start notice when due). False when a message
    // ended the program, or the strip was closed (and saved) before the event loop ran.
    bool ShowWindows();
    // The same, with the Launch List loaded on a thread of its own while the strip is built and
    // drawn (after Start(false)); input to the strip waits for the list. The program's own start.
    bool ShowWindowsWhileLoading();
    // Start without the list's load, for ShowWindowsWhileLoading.
    bool Start(bool loadList);

    Context& State() { return m_ctx; }
    Messages& MessagesOf() { return m_messages; }
    // The strip and its logic, once ShowWindows has built them.
    LauncherWindows& Windows() { return *m_windows; }

  private:
    // The strip's closing handler: the one save at exit.
    void SaveOnClose(int topTwips, int leftTwips);
    // The session is ending: open messages close, none opens, and the strip closes as by F10.
    void EndSession();
    // The session manager asks for the state; the strip goes on running.
    void SaveForSessionManager();
    // The process ends under the strip (the X connection broke): the same save, unless done.
    void SaveOnExit();
    // The list is loaded: the folder goes, a failed save of the last session is told, and the
    // instruction box's completion sorts the names.
    void ListLoaded();
    // Waits for a list still loading: whatever saves needs all of it.
    void WaitForList();

    Services m_services;
    bool m_sessionEnding = false;
    bool m_closed = false;
    SessionMessageUi m_messageUi;
    Context m_ctx;
    Messages m_messages;
    Startup m_startup;
    std::unique_ptr<LauncherWindows> m_windows;
    std::unique_ptr<BackgroundLoad> m_loading;
    // Declared after the windows: it goes first, so nothing reaches the strip while it goes.
    std::unique_ptr<SessionEnd> m_sessionEnd;
};

// The whole program as Orbilo.bin runs it: the toolkit, the Linux services, the launcher.
int RunLauncher(int argc, char* argv[]);

}  // namespace orbilo

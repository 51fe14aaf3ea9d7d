// The one place that builds and wires the help program: the context, the messages and the
// start-up first, then, once start-up lets it, the window and its logic.
#pragma once

#include <memory>

#include "core/HelpState.h"
#include "services/Services.h"
#include "startup/HelpMessages.h"
#include "startup/HelpStartup.h"
#include "window/HelpWindow.h"
#include "window/frmHelp.h"

namespace orbilo::help {

class HelpApp {
  public:
    HelpApp(const Services& services, HelpMessageUi& messageUi);
    ~HelpApp();
    HelpApp(const HelpApp&) = delete;
    HelpApp& operator=(const HelpApp&) = delete;

    // The start-up steps; false when the program must end.
    bool Start();
    // Loads and shows the window with topic 0.
    void ShowWindow();

    HelpContext& State() { return m_ctx; }
    frmHelp& Window() { return *m_form; }
    HelpWindow& WindowLogic() { return *m_window; }

  private:
    Services m_services;
    HelpContext m_ctx;
    HelpMessages m_messages;
    HelpStartup m_startup;
    std::unique_ptr<HelpWindow> m_window;
    std::unique_ptr<frmHelp> m_form;
};

// The whole program as OrbiloHelp.bin runs it: the toolkit, the Linux services, the help.
int RunHelp(int argc, char* argv[]);

}  // namespace orbilo::help

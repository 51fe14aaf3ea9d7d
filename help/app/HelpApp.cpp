/*
 * Builds and runs the help program. RunHelp makes the Qt application, loads the pictures, makes
 * the Linux platform and the message dialog, and hands their services to HelpApp. HelpApp runs the
 * start-up steps first. Only when they ask for the window does ShowWindow build the window logic
 * and its form, route the beacon's activations to the form, and let RunHelp enter the event loop.
 */
#include "app/HelpApp.h"

#include <QApplication>

#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/WindowActivation.h"
#include "startup/HelpPictures.h"
#include "startup/frmHelpMessage.h"

namespace orbilo::help {

// m_ctx is declared before m_messages and m_startup, so the context they keep references to is
// already built when they are made.
HelpApp::HelpApp(const Services& services, HelpMessageUi& messageUi)
    : m_services(services),
      m_messages(m_ctx.start, m_ctx.message, messageUi),
      m_startup(m_ctx, m_services, m_messages) {}

HelpApp::~HelpApp() {
    // An activation arriving while the window is taken down finds nothing to bring forward.
    m_services.beacon.SetActivateHandler({});
}

bool HelpApp::Start() {
    return m_startup.Main() == HelpStartOutcome::ShowWindow;
}

void HelpApp::ShowWindow() {
    m_window = std::make_unique<HelpWindow>(m_ctx, m_services.fileSystem, m_messages, m_startup);
    m_window->Load();
    m_form = std::make_unique<frmHelp>(*m_window, [] { QCoreApplication::quit(); });
    m_form->LoadUserPicture(m_ctx.start.UserPic, m_ctx.start.PicCaption);
    frmHelp& form = *m_form;
    m_services.beacon.SetActivateHandler([&form] {
        form.BringForward();
        platform::ActivateOnBehalfOfUser(form.windowHandle());
    });
    form.show();
    form.activateWindow();
    platform::GiveKeyboard(form.windowHandle());
    m_window->Shown();
    form.Render();
    form.PictureMain->setFocus();
}

int RunHelp(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrbiloHelp"));
    // The window's frame closes it; nothing else may end the program behind the dialog's back.
    QApplication::setQuitOnLastWindowClosed(false);

    LoadHelpPictures();
    platform::LinuxPlatform platform;
    frmHelpMessage messageDialog;
    HelpApp help(platform.GetServices(), messageDialog);
    if (!help.Start()) return 0;
    help.ShowWindow();
    return QApplication::exec();
}

}  // namespace orbilo::help

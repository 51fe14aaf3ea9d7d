// Showing the help program, opening the web site and starting a sibling, each failure reported.
#include "suite/SuiteActions.h"

#include <exception>

#include "core/MessageId.h"
#include "core/MessageSink.h"
#include "format/MakerInfo.h"
#include "services/InstanceBeacon.h"
#include "services/Shell.h"

namespace orbilo {

namespace {

// The title under which a running help program answers, like the launcher's own.
constexpr const char* kTitleSuffix = " Korrin";

}  // namespace

void SuiteActions::Report(MessageId id) {
    m_messages.Show(id);
}

std::optional<MessageId> SuiteActions::ShowHelp() {
    const SuiteState& suite = m_suite;
    if (!suite.HelpFound) return MessageId::MessageHelpShow;
    bool broughtForward = false;
    try {
        broughtForward = m_beacon.Activate(m_app.helpProgramName + kTitleSuffix);
    } catch (const std::exception&) {
        // Nothing running can be reached: start one.
    }
    if (broughtForward) return std::nullopt;
    try {
        m_shell.StartCommandLine(suite.HelpExePath);
    } catch (const std::exception&) {
        Report(MessageId::MessageRunBachanError);
    }
    return std::nullopt;
}

void SuiteActions::OpenWebSite() {
    try {
        m_shell.Run(kWebSiteUrl);
    } catch (const std::exception&) {
        Report(MessageId::MessageRunGaganError);
    }
}

void SuiteActions::RunSibling(int index) {
    const auto& paths = m_siblings.SiblingPaths;
    if (index < 0 || index >= static_cast<int>(paths.size())) {
        Report(MessageId::MessageRunGuruError);
        return;
    }
    try {
        m_shell.StartCommandLine(paths[static_cast<std::size_t>(index)]);
    } catch (const std::exception&) {
        Report(MessageId::MessageRunGuruError);
    }
}

void SuiteActions::HelpButton() {
    const auto question = ShowHelp();
    // Yes to the download question opens the web site.
    if (question && m_messages.Show(*question) == MessageAnswer::Ok) OpenWebSite();
}

}  // namespace orbilo

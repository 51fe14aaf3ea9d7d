/*
 * Each operation records its argument before it looks at the injected failure set, so a failing
 * call still leaves its target in the list. OpenLink reports failure by returning false instead of
 * throwing, and Dial always returns the preset dialResult.
 */
#include "FakeShell.h"

#include "services/ServiceError.h"

namespace orbilo::test {

// Operation names must match the names given to FailOn exactly, so a misspelt name never fails.
void FakeShell::MaybeFail(const std::string& operation) const {
    if (m_failing.count(operation) != 0) throw ServiceError(operation + " failed (injected)");
}

void FakeShell::StartCommandLine(const std::string& commandLine) {
    started.push_back(commandLine);
    MaybeFail("StartCommandLine");
}

void FakeShell::Run(const std::string& target) {
    ran.push_back(target);
    MaybeFail("Run");
}

void FakeShell::OpenFolder(const std::string& folder) {
    folders.push_back(folder);
    MaybeFail("OpenFolder");
}

bool FakeShell::OpenLink(const std::string& link) {
    openedLinks.push_back(link);
    return m_failing.count("OpenLink") == 0;
}

void FakeShell::OpenPanelApplet(const std::string& key, const std::string& /*windowsCommandLine*/) {
    applets.push_back(key);
    MaybeFail("OpenPanelApplet");
}

int FakeShell::Dial(const std::string& number, const std::string& /*requestingApplication*/) {
    dialed.push_back(number);
    return dialResult;
}

std::string FakeShell::SpecialFolder(const std::string& name) {
    // SpecialFolder and CreateShortcut check for failure first, so a failing shortcut is never
    // recorded. An unknown folder name gives an empty string.
    MaybeFail("SpecialFolder");
    const auto it = specialFolders.find(name);
    return it == specialFolders.end() ? std::string() : it->second;
}

void FakeShell::CreateShortcut(const ShortcutInfo& shortcut) {
    MaybeFail("CreateShortcut");
    shortcuts.push_back(shortcut);
}

}  // namespace orbilo::test

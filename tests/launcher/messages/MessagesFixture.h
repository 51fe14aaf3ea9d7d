// A Messages object over an in-memory world: the program named as on Linux, no user name yet,
// a scripted dialog, and no main window (so no keep-on-top timer) unless a test adds one.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "RecordingFloating.h"
#include "RecordingMessageUi.h"
#include "core/Context.h"
#include "core/MessageId.h"
#include "messages/Messages.h"

namespace orbilo::test {

class MessagesFixture : public ::testing::Test {
  protected:
    MessagesFixture() {
        ctx.app.programName = "Orbilo";
        ctx.app.helpProgramName = "OrbiloHelp";
        ctx.app.executableSuffix = ".bin";
    }

    // Another Messages over the same world: an ended program stays ended, so a test that looks at
    // ending again needs one that has not ended yet.
    Messages FreshMessages() {
        return Messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, store, shell, ui};
    }

    // The user's name as the per-user store holds it; nothing when it was never saved.
    std::optional<std::string> StoredNickName() const {
        const auto it = store.values.find({"RavuVod", "NidraBhanga", "NickName"});
        if (it == store.values.end()) return std::nullopt;
        return it->second;
    }

    Context ctx;
    FakeSettingsStore store;
    FakeShell shell;
    RecordingMessageUi ui;
    RecordingFloating floating;
    Messages messages = FreshMessages();
};

}  // namespace orbilo::test

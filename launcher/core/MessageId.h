// The launcher's messages by name, and the kinds of buttons and input a message comes with.
// The texts live in core/Texts.h; messages/ shows them.
#pragma once

namespace orbilo {

enum class MessageId {
    // Start-up messages: closing them, however, ends the program.
    MessageSmallScreen,
    MessageNeedSriptRuntime,
    MessageProgInSystem,
    MessageMediaUnknown,
    MessageMediaCDRom,
    MessageMediaCreateError,
    MessageMyPathNotFound,
    // The name prompt and the help, web site and sibling messages.
    MessageGetUserName,
    MessageHelpShow,
    MessageRunBachanError,
    MessageRunGaganError,
    MessageRunGuruError,
    // The first-start notice, the Launch List, launching and the boxes.
    MessageFisrtStart,
    MessageNameAlreadyListed,
    MessagePathAlreadyListed,
    MessageFamilyProgram,
    MessageEmptyList,
    MessageProgramExplorerError,
    MessageProgramRunError,
    MessageProgramStartError,
    MessageDriveNotReady,
    MessageExecutableNotFound,
    MessagePanelOpenError,
    // A group holds as many items as its stored last index can count.
    MessageListFull,
};

// Which buttons the dialog offers. Cancel alone is the name prompt's: OK waits for a name.
enum class ButtonKind { Ok, OkCancel, YesNo, Cancel };

// The name box of the name prompt, or nothing to type.
enum class InputKind { None, Name };

// Closing the dialog any other way than with OK (or Yes) answers Cancel.
enum class MessageAnswer { Ok, Cancel };

// What follows a plain message once it is closed.
enum class PlainEnding {
    None,
    EndProgram,      // a notice that stops the start
    EnableRemember,  // the refusal that asks for Remember My Computer makes that button usable
};

}  // namespace orbilo

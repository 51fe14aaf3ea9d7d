// The help program's messages, in the order of its catalogue (core/HelpTexts.h).
#pragma once

namespace orbilo::help {

enum class HelpMessageId {
    MessageSmallScreen,
    MessageProgInSystem,
    MessageNeedSriptRuntime,
    MessageMediaCDRom,
    MessageWrongMedia,
    MessageMyPathLost,
    MessageParentNotPresent,
    MessageParentNotFound,
    MessageRunParentError,
    MessageDriveNotReady,
};

}  // namespace orbilo::help

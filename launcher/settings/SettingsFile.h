// The settings file of the data folder: options, list counts, window position and the
// remembered folder, read once at start and written once at exit.
#pragma once

#include <string>

#include "core/Location.h"
#include "core/Options.h"
#include "core/SettingsFileState.h"

namespace orbilo {

class FileSystem;
class StartupRegistration;

// Ranges a value of the file must lie in; anything else marks the file as damaged. A list's
// last index is a signed 16-bit value, and -1 means an empty list.
inline constexpr int kMinLastIndex = -1;
inline constexpr int kMaxLastIndex = 32766;
inline constexpr int kMinInt16 = -32768;
inline constexpr int kMaxInt16 = 32767;

// Sets StartWithWindows, AlwaysOnTop and ShowAddUrlBoxAtStart from the bits 1, 2 and 4 of Options.
void SplitOptions(OptionState& options);
// Options made of the three values (each counts as on when it is not 0).
int CombinedOptions(const OptionState& options);

class SettingsFile {
  public:
    SettingsFile(const Location& location, const DataFiles& files, OptionState& options,
                 SettingsFileState& settingsFile, FileSystem& fileSystem, StartupRegistration& registration)
        : m_location(location),
          m_files(files),
          m_options(options),
          m_settingsFile(settingsFile),
          m_fileSystem(fileSystem),
          m_registration(registration) {}

    // Reads the eleven values into ctx.options.Options and ctx.settingsFile. A missing, short or
    // damaged file sets the defaults instead and, in fixed mode, registers the launcher to start
    // with the system. True only for a complete good read. The options are not split here.
    bool Read();
    // The file's bytes for the eleven values of ctx. Values outside their ranges are written at
    // the nearest bound, so that the next start never has to throw the whole file away.
    std::string Format() const;
    // Replaces the file with Format() on its own; a failure leaves the old file whole. The exit
    // save commits Format() together with the list files instead (startup/ExitSave).
    bool Write();

  private:
    void SetDefaults();

    const Location& m_location;
    const DataFiles& m_files;
    OptionState& m_options;
    SettingsFileState& m_settingsFile;
    FileSystem& m_fileSystem;
    StartupRegistration& m_registration;
};

}  // namespace orbilo

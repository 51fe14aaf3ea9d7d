// Fuzzes the settings store's text form: any text parses, and what it serialises to parses
// back to the same text; a value set from the input reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/linux/IniFile.h"

using orbilo::platform::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    IniFile file = IniFile::Parse(input);
    const std::string once = file.Serialize();
    FUZZ_CHECK(IniFile::Parse(once).Serialize() == once);

    // Any text is a value, and any text that is not empty a key.
    const std::string_view value = input.substr(0, size / 2);
    const std::string_view key = input.substr(size / 2);
    if (!key.empty()) {
        file.Set("Fuzz", key, value);
        FUZZ_CHECK(file.Get("Fuzz", key) == value);
        FUZZ_CHECK(IniFile::Parse(file.Serialize()).Get("Fuzz", key) == value);
    }
    FUZZ_CHECK(IniFile::Unescape(IniFile::EscapeValue(input)) == input);
    FUZZ_CHECK(IniFile::Unescape(IniFile::EscapeKey(input)) == input);
    return 0;
}

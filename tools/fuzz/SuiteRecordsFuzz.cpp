// Fuzzes the suite's record files: whatever a file holds, rewriting what was read and reading
// that again gives the same records and the same damaged lines, and a second rewrite changes
// no byte. The counts file reads as two list indexes or as nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "format/SuiteRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const auto records = orbilo::ReadSuiteRecords(input);
    FUZZ_CHECK(records.size() <= size);
    for (const auto& record : records) {
        if (!record.damagedLine) continue;
        // Damage is one line, kept as it stood.
        FUZZ_CHECK(record.damagedLine->find('\n') == std::string_view::npos);
        FUZZ_CHECK(input.find(*record.damagedLine) != std::string_view::npos);
    }
    const std::string written = orbilo::FormatSuiteRecords(records);
    const auto reread = orbilo::ReadSuiteRecords(written);
    FUZZ_CHECK(reread == records);
    FUZZ_CHECK(orbilo::FormatSuiteRecords(reread) == written);

    if (const auto counts = orbilo::ReadSuiteCounts(input)) {
        FUZZ_CHECK(orbilo::ReadSuiteCounts(orbilo::FormatSuiteCounts(*counts)) == counts);
    }
    return 0;
}

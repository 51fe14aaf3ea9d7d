// Fuzzes the line reader two ways: any bytes as a file must read to an end or a failure, and any
// values written with FormatLine must read back as the very same values, line for line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "format/LineFormat.h"

using orbilo::LineReader;
using orbilo::LineValue;

namespace {

// Any file: every read either moves on or fails for good, so a loop over lines always ends.
void ReadAnything(std::string_view content) {
    LineReader reader(content);
    std::size_t lines = 0;
    while (!reader.AtEnd() && !reader.Failed()) {
        const auto values = reader.ReadLineValues();
        FUZZ_CHECK(values.has_value() != reader.Failed());
        FUZZ_CHECK(!values || (!values->empty() && reader.AtLineEnd()));
        FUZZ_CHECK(++lines <= content.size() + 1);
    }
}

// The input cut into lines at 0x1e and values at 0x1f; a value that starts with '#' becomes a
// number made from its bytes.
std::vector<std::vector<LineValue>> ValuesOf(std::string_view data) {
    std::vector<std::vector<LineValue>> lines(1);
    std::string text;
    auto endValue = [&] {
        if (!text.empty() && text[0] == '#') {
            std::uint64_t bits = 0;
            for (const char c : text) bits = bits * 131 + static_cast<unsigned char>(c);
            lines.back().push_back(static_cast<std::int64_t>(bits));
        } else {
            lines.back().push_back(text);
        }
        text.clear();
    };
    for (const char c : data) {
        if (c == '\x1f') {
            endValue();
        } else if (c == '\x1e') {
            endValue();
            lines.emplace_back();
        } else {
            text += c;
        }
    }
    endValue();
    return lines;
}

void RoundTrip(std::string_view data) {
    const auto lines = ValuesOf(data);
    std::string content;
    for (const auto& line : lines) content += orbilo::FormatLine(line);

    LineReader byLine(content);
    LineReader byValue(content);
    for (const auto& line : lines) {
        const auto read = byLine.ReadLineValues();
        FUZZ_CHECK(read.has_value() && read->size() == line.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            FUZZ_CHECK(!byValue.AtLineEnd() || i == 0);
            if (const auto* text = std::get_if<std::string>(&line[i])) {
                FUZZ_CHECK((*read)[i].quoted && (*read)[i].text == *text);
                FUZZ_CHECK(byValue.ReadText() == *text);
            } else {
                const std::int64_t number = std::get<std::int64_t>(line[i]);
                FUZZ_CHECK(!(*read)[i].quoted && (*read)[i].text == std::to_string(number));
                FUZZ_CHECK(byValue.ReadNumber() == number);
            }
        }
        FUZZ_CHECK(byValue.AtLineEnd());
    }
    FUZZ_CHECK(byLine.AtEnd() && byValue.AtEnd() && !byLine.Failed() && !byValue.Failed());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ReadAnything(input);
    RoundTrip(input);
    return 0;
}

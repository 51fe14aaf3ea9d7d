// The slot encoding and the media record files of the suite, read and written as text.
#include "format/SuiteRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "format/LineFormat.h"

namespace orbilo {

namespace {

// A list index is a signed 16-bit value; anything beyond is damage, not a count.
bool IsListIndex(std::int64_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

// A record on one line, as the writer makes it or as an editor may leave it.
std::optional<SuiteRecord> ParseRecord(std::string_view line) {
    LineReader reader(line);
    auto name = reader.ReadText();
    auto folder = reader.ReadText();
    if (!name || !folder || !reader.AtEnd()) return std::nullopt;
    return SuiteRecord{std::move(*name), std::move(*folder), std::nullopt};
}

void SkipBlanks(std::string_view content, std::size_t& pos) {
    while (pos < content.size() && (content[pos] == ' ' || content[pos] == '\t')) ++pos;
}

// A quoted value from its opening quote at pos, line breaks included; pos ends after the
// closing quote.
std::optional<std::string> ReadQuoted(std::string_view content, std::size_t& pos) {
    if (pos >= content.size() || content[pos] != '"') return std::nullopt;
    std::string text;
    for (++pos; pos < content.size(); ++pos) {
        if (content[pos] != '"') {
            text += content[pos];
        } else if (pos + 1 < content.size() && content[pos + 1] == '"') {
            text += '"';
            ++pos;
        } else {
            ++pos;
            return text;
        }
    }
    return std::nullopt;
}

// A record whose quoted values hold line breaks, from the start of a line; pos ends after the
// record's own line end. Only the writer's form (two quoted values) is taken across lines.
std::optional<SuiteRecord> ParseSpanningRecord(std::string_view content, std::size_t& pos) {
    std::size_t at = pos;
    SkipBlanks(content, at);
    auto name = ReadQuoted(content, at);
    if (!name) return std::nullopt;
    SkipBlanks(content, at);
    if (at >= content.size() || content[at] != ',') return std::nullopt;
    ++at;
    SkipBlanks(content, at);
    auto folder = ReadQuoted(content, at);
    if (!folder) return std::nullopt;
    SkipBlanks(content, at);
    // The record's line ends as every line does: CR LF, a lone LF, or a CR or nothing at the end.
    if (at < content.size() && content[at] == '\r' && (at + 1 == content.size() || content[at + 1] == '\n'))
        ++at;
    if (at < content.size() && content[at] != '\n') return std::nullopt;
    pos = at < content.size() ? at + 1 : at;
    return SuiteRecord{std::move(*name), std::move(*folder), std::nullopt};
}

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace

std::string EncodeAnekGuru(int index, int dayOfMonth) {
    if (index < 0 || index >= kSlotCount) return {};
    const int day = std::clamp(dayOfMonth, 1, 31);
    const std::string_view code = SlotCodes[static_cast<std::size_t>(index)];
    const char d1 = static_cast<char>('0' + day / 10);
    const char d2 = static_cast<char>('0' + day % 10);
    return {code[0], d2, code[1], code[2], d1, code[3]};
}

int DecodeAnekGuru(std::string_view value) {
    if (value.size() != 6) return 0;
    const std::string code = {value[0], value[2], value[3], value[5]};
    const auto found = std::find(SlotCodes.begin(), SlotCodes.end(), code);
    return found == SlotCodes.end() ? 0 : static_cast<int>(found - SlotCodes.begin());
}

std::optional<SuiteCounts> ReadSuiteCounts(std::string_view content) {
    LineReader reader(content);
    const auto programLast = reader.ReadNumber();
    const auto helpLast = reader.ReadNumber();
    if (!programLast || !helpLast || !reader.AtEnd()) return std::nullopt;
    if (!IsListIndex(*programLast) || !IsListIndex(*helpLast)) return std::nullopt;
    return SuiteCounts{static_cast<int>(*programLast), static_cast<int>(*helpLast)};
}

std::string FormatSuiteCounts(const SuiteCounts& counts) {
    return FormatLine({std::int64_t{counts.programLast}}) + FormatLine({std::int64_t{counts.helpLast}});
}

// Line by line: a line that is no record on its own may open a record whose values hold line
// breaks; when it does not, it is damage and stays one line, so a stray quote never swallows
// or splits the records after it.
std::vector<SuiteRecord> ReadSuiteRecords(std::string_view content) {
    std::vector<SuiteRecord> records;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t feed = std::min(content.find('\n', pos), content.size());
        const std::size_t next = feed < content.size() ? feed + 1 : feed;
        std::string_view line = content.substr(pos, feed - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlank(line)) {
            pos = next;
            continue;
        }
        if (auto record = ParseRecord(line)) {
            records.push_back(std::move(*record));
            pos = next;
            continue;
        }
        if (auto record = ParseSpanningRecord(content, pos)) {
            records.push_back(std::move(*record));
            continue;
        }
        records.push_back(SuiteRecord{{}, {}, std::string(line)});
        pos = next;
    }
    return records;
}

std::string FormatSuiteRecords(const std::vector<SuiteRecord>& records) {
    std::string content;
    for (const SuiteRecord& record : records) {
        if (record.damagedLine) {
            content += *record.damagedLine;
            content += kLineEnd;
        } else {
            content += FormatLine({record.name, record.folder});
        }
    }
    return content;
}

}  // namespace orbilo

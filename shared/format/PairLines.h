// The lines of the list files, and of the save's journal and failure note: exactly two quoted
// values and a line end per line, "first","second" then CR LF (a lone LF from an editor reads
// too, and the last line may end with the file). Quoting is the line format's (LineFormat.h):
// a quote inside a value is doubled, every other byte passes through, line ends included.
// Unlike LineReader, a value never runs on into the next line: "a","b","c" is damage, not an
// item followed by a value "c" that pairs with the next line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbilo {

struct TextPair {
    std::string first;
    std::string second;
};

class PairLineReader {
  public:
    // final false: the content is only the head of a longer file, so its end ends no value and
    // no line; the last line that might go on past it is not taken.
    explicit PairLineReader(std::string_view content, bool final = true)
        : m_content(content), m_final(final) {}

    // The next line's two values. Lines of nothing but blanks (spaces, tabs) are passed over.
    // nullopt at the end, at a line that does not parse, and (for a head) at a line that may go
    // on past the head; Offset() then names that line's first byte and every later call answers
    // nullopt.
    std::optional<TextPair> Next();
    // The same into a pair the caller keeps, so that reading many lines reuses its buffers.
    bool NextInto(TextPair& pair);

    // True when nothing but blank lines is left, and the content is the whole file.
    bool AtEnd() const;
    // The first byte not taken: the start of the line Next() would read, or stopped at.
    std::size_t Offset() const { return m_pos; }

  private:
    enum class Step { Ok, Damage, Cut };
    void SkipBlankLines();
    void SkipBlanks(std::size_t& pos) const;
    Step ReadQuoted(std::size_t& pos, std::string& out) const;
    Step ReadLineEnd(std::size_t& pos) const;

    std::string_view m_content;
    bool m_final;
    std::size_t m_pos = 0;
    bool m_stopped = false;
};

}  // namespace orbilo

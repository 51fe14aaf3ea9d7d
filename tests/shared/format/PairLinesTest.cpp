// The list files' lines: exactly two quoted values and a line end each; where a line does not
// parse the reader stops at its first byte, and the head of a long file never yields a line
// that may go on past the head.
#include "format/PairLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/LineFormat.h"

namespace orbilo {
namespace {

struct Read {
    std::vector<std::string> values;  // first, second, first, second ...
    std::size_t offset = 0;
    bool atEnd = false;
};

Read ReadAll(std::string_view content, bool final = true) {
    Read read;
    PairLineReader reader(content, final);
    while (const auto pair = reader.Next()) {
        read.values.push_back(pair->first);
        read.values.push_back(pair->second);
    }
    read.offset = reader.Offset();
    read.atEnd = reader.AtEnd();
    return read;
}

using Values = std::vector<std::string>;

TEST(PairLineReader, ReadsWhatFormatLineWritesWhateverTheValuesHold) {
    const std::vector<std::string> texts = {"say \"hi\", then go", "\"", "\"\"",   "a,b",
                                            "two\r\nlines",        "",   "Éditeur"};
    std::string content;
    Values expected;
    for (const auto& text : texts) {
        content += FormatLine({text, text + "/path"});
        expected.push_back(text);
        expected.push_back(text + "/path");
    }
    const Read read = ReadAll(content);
    EXPECT_EQ(read.values, expected);
    EXPECT_TRUE(read.atEnd);
    EXPECT_EQ(read.offset, content.size());
}

// The figure of the brief: today's reader took "extra" for a name and "beta" for its path.
TEST(PairLineReader, AThirdValueIsDamageAndNeverPairsWithTheNextLine) {
    const std::string first = "\"alpha\",\"http://a.example/\"\r\n";
    const std::string bad = "\"alpha2\",\"http://b.example/\",\"extra\"\r\n";
    const std::string content = first + bad + "\"beta\",\"http://c.example/\"\r\n";
    const Read read = ReadAll(content);
    EXPECT_EQ(read.values, (Values{"alpha", "http://a.example/"}));
    EXPECT_FALSE(read.atEnd);
    EXPECT_EQ(read.offset, first.size());  // the rest, from the damaged line, is left whole

    // The old reader, for the record: a name "extra" whose path is "beta".
    LineReader old("\"alpha\",\"http://a.example/\",\"extra\"\r\n\"beta\",\"http://c.example/\"\r\n");
    old.ReadText();
    old.ReadText();
    EXPECT_EQ(old.ReadText(), "extra");
    EXPECT_EQ(old.ReadText(), "beta");
}

TEST(PairLineReader, LineEndsAndBlanks) {
    const struct {
        const char* what;
        std::string content;
        Values values;
        bool atEnd;
    } rows[] = {
        {"CR LF", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", {"a", "b", "c", "d"}, true},
        {"LF alone", "\"a\",\"b\"\n\"c\",\"d\"\n", {"a", "b", "c", "d"}, true},
        {"last line without an end", "\"a\",\"b\"\r\n\"c\",\"d\"", {"a", "b", "c", "d"}, true},
        {"blanks around values", " \"a\" ,\t\"b\"  \r\n", {"a", "b"}, true},
        {"blank lines between and after",
         "\"a\",\"b\"\r\n\r\n  \r\n\"c\",\"d\"\r\n\r\n\n",
         {"a", "b", "c", "d"},
         true},
        {"empty", "", {}, true},
        {"a lone CR is no line end", "\"a\",\"b\"\r\"c\",\"d\"\r\n", {}, false},
        {"one value", "\"a\"\r\n\"c\",\"d\"\r\n", {}, false},
        {"unquoted values", "a,b\r\n", {}, false},
        {"a number", "\"a\",7\r\n", {}, false},
        {"unclosed quote", "\"a\",\"b\r\n\"c\",\"d\"\r\n", {}, false},
        {"text after the second value", "\"a\",\"b\"x\r\n", {}, false},
        {"a comma after the second value", "\"a\",\"b\",\r\n", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Read read = ReadAll(row.content);
        EXPECT_EQ(read.values, row.values);
        EXPECT_EQ(read.atEnd, row.atEnd);
        if (!row.atEnd) {
            EXPECT_EQ(read.offset, 0u);
        }
    }
}

// A head is not the file's end: a line that reaches the head's end may go on past it, so it is
// not taken, whichever byte the head ends on.
TEST(PairLineReader, AHeadNeverTakesALineThatMayGoOnPastIt) {
    const std::string file = "\"one\",\"1\"\r\n\"t\"\"wo\",\"2\"\"\"\r\n\"three\",\"3\"\r\n";
    const Read whole = ReadAll(file);
    ASSERT_EQ(whole.values, (Values{"one", "1", "t\"wo", "2\"", "three", "3"}));
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Read head = ReadAll(std::string_view(file).substr(0, cut), false);
        EXPECT_FALSE(head.atEnd);
        // Whatever was taken is what the whole file gives, and the rest starts at a line.
        ASSERT_LE(head.values.size(), whole.values.size());
        EXPECT_TRUE(std::equal(head.values.begin(), head.values.end(), whole.values.begin()));
        Read rest = ReadAll(std::string_view(file).substr(head.offset));
        Values joined = head.values;
        joined.insert(joined.end(), rest.values.begin(), rest.values.end());
        EXPECT_EQ(joined, whole.values);
    }
}

TEST(PairLineReader, StopsForGoodAtTheFirstLineThatDoesNotParse) {
    PairLineReader reader("\"a\",\"b\"\r\nbad\r\n\"c\",\"d\"\r\n");
    EXPECT_TRUE(reader.Next().has_value());
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_EQ(reader.Offset(), 9u);
}

}  // namespace
}  // namespace orbilo

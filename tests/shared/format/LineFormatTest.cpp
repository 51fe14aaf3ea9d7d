// The data files' line format: what is written byte for byte, and what a damaged file reads as.
#include "format/LineFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orbilo {
namespace {

TEST(FormatLine, WritesTextQuotedAndNumbersPlainWithCrLf) {
    EXPECT_EQ(FormatLine({std::string("Editor"), std::string("/usr/bin/editor")}),
              "\"Editor\",\"/usr/bin/editor\"\r\n");
    // Numbers are written without quotes and an empty text as two quotes, each value
    // comma-separated.
    EXPECT_EQ(FormatLine({std::int64_t{-32768}, std::int64_t{0}, std::int64_t{42}, std::string()}),
              "-32768,0,42,\"\"\r\n");
    // An empty value list still writes the CR LF line end.
    EXPECT_EQ(FormatLine({}), "\r\n");
}

TEST(FormatLine, DoublesAQuoteAndReadsItBackSingle) {
    const std::vector<std::string> texts = {
        "say \"hi\", then go", "\"", "\"\"", "ends with \"", "a,b", "two\r\nlines", "",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The 7 after each text checks that the reader resumes right after the closing quote, even
        // when the text holds commas, quotes or a CR LF.
        const std::string line = FormatLine({text, std::int64_t{7}});
        LineReader reader(line);
        EXPECT_EQ(reader.ReadText(), text);
        EXPECT_EQ(reader.ReadNumber(), 7);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_FALSE(reader.Failed());
    }
    // Each inner quote is doubled and the whole is wrapped, so say "hi" becomes "say ""hi""" in
    // outer quotes.
    EXPECT_EQ(FormatText("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(FormatLine, NumbersRoundTripOverTheWholeRange) {
    const std::int64_t numbers[] = {0,
                                    -1,
                                    1,
                                    -32768,
                                    32767,
                                    std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()};
    std::string content;
    for (const auto number : numbers) content += FormatLine({number});
    // The 12 bytes cover "0\r\n" (3), "-1\r\n" (4), "1\r\n" (3) and the "-3" opening -32768, so
    // each number is plain with its own CR LF.
    EXPECT_EQ(content.substr(0, 12), "0\r\n-1\r\n1\r\n-3");
    LineReader reader(content);
    // The int64 extremes must read back exactly, in the order written.
    for (const auto number : numbers) EXPECT_EQ(reader.ReadNumber(), number);
    EXPECT_TRUE(reader.AtEnd());
}

// One read asked of the reader and what it must give: a text, a number or nothing.
struct Read {
    // kind picks whether the loop below calls ReadText or ReadNumber.
    enum Kind { Text, Number } kind;
    // An empty value means that read must return nothing.
    std::optional<std::variant<std::string, std::int64_t>> value;
};

Read Text(std::string text) {
    return {Read::Text, std::variant<std::string, std::int64_t>(std::move(text))};
}
Read Number(std::int64_t number) {
    return {Read::Number, std::variant<std::string, std::int64_t>(number)};
}
Read NoText() {
    return {Read::Text, std::nullopt};
}
Read NoNumber() {
    return {Read::Number, std::nullopt};
}

TEST(LineReader, ReadsExactlyWhatIsThereOrFails) {
    // 10 × 1024 × 1024 = 10485760 bytes, used for one very long unquoted text and for a quote that
    // is never closed.
    const std::string tenMegabytes(10u * 1024u * 1024u, 'a');
    const struct {
        const char* name;
        std::string content;
        std::vector<Read> reads;
        bool failed;
    } cases[] = {
        {"empty input", "", {NoText(), NoNumber()}, true},
        {"only a line end", "\r\n", {Text(""), NoNumber()}, true},
        {"missing closing quote", "\"abc\r\n12\r\n", {NoText(), NoNumber()}, true},
        {"missing opening quote", "abc\"\r\n", {Text("abc\"")}, false},
        {"text after the closing quote", "\"abc\"def\r\n", {NoText()}, true},
        {"unterminated last line", "\"abc\",12", {Text("abc"), Number(12)}, false},
        {"LF instead of CR LF", "\"abc\"\n-12\n", {Text("abc"), Number(-12)}, false},
        {"lone CR", "\"abc\"\r12\r\n", {NoText(), NoNumber()}, true},
        {"number with letters", "12a\r\n5\r\n", {NoNumber(), NoNumber()}, true},
        {"number in quotes", "\"12\"\r\n", {NoNumber()}, true},
        {"number with a plus", "+12\r\n", {NoNumber()}, true},
        {"double minus", "--12\r\n", {NoNumber()}, true},
        {"number beyond 64 bits", "9223372036854775808\r\n", {NoNumber()}, true},
        {"fraction", "12.5\r\n", {NoNumber()}, true},
        {"blanks around values", " 12 , \"a b\" \r\n", {Number(12), Text("a b")}, false},
        {"fewer values than asked", "1\r\n2\r\n", {Number(1), Number(2), NoNumber()}, true},
        {"binary garbage",
         std::string("\x00\xff\x01\r\n\"\x80\x00\"\r\n", 11),
         {Text(std::string("\x00\xff\x01", 3)), Text(std::string("\x80\x00", 2)), NoText()},
         true},
        {"binary where a number goes", std::string("\x00\x7f\r\n", 4), {NoNumber()}, true},
        {"a 10 MB line", tenMegabytes + "\r\n7\r\n", {Text(tenMegabytes), Number(7)}, false},
        {"a 10 MB quote never closed", "\"" + tenMegabytes, {NoText(), NoText()}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(c.content);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE("read " + std::to_string(i + 1));
            const Read& read = c.reads[i];
            if (read.kind == Read::Text) {
                const auto text = reader.ReadText();
                // ASSERT ends the test on a mismatch, so *read.value is never dereferenced when it
                // holds nothing.
                ASSERT_EQ(text.has_value(), read.value.has_value());
                if (text) {
                    EXPECT_EQ(*text, std::get<std::string>(*read.value));
                }
            } else {
                const auto number = reader.ReadNumber();
                ASSERT_EQ(number.has_value(), read.value.has_value());
                if (number) {
                    EXPECT_EQ(*number, std::get<std::int64_t>(*read.value));
                }
            }
        }
        // Failed is checked only after all reads of a case; in "fewer values than asked" it is the
        // third read that fails.
        EXPECT_EQ(reader.Failed(), c.failed);
    }
}

TEST(LineReader, ReadsOneWholeLineAtATime) {
    using Value = LineReader::Value;
    using Line = std::vector<Value>;
    // The flag is true for a quoted value; the cases give the unquoted -3 and b false.
    const Value a{"a", true}, b{"b", true}, c{"c", true};
    const struct {
        const char* name;
        std::string content;
        std::vector<std::optional<Line>> lines;  // what each ReadLineValues gives, in order
    } cases[] = {
        {"two items", "\"a\",\"b\"\r\n\"c\",\"a\"\r\n", {Line{a, b}, Line{c, a}, std::nullopt}},
        // A line one value short must not borrow the first value of the next line.
        {"a short line", "\"a\"\r\n\"b\",\"c\"\n", {Line{a}, Line{b, c}}},
        {"a break inside quotes", "\"x\r\ny\",-3\r\n", {Line{{"x\r\ny", true}, {"-3", false}}}},
        {"no last line end", "\"a\", b ", {Line{a, {"b", false}}}},
        {"an empty line", "\r\n\"a\"", {Line{{"", false}}, Line{a}}},
        {"a quote never closed", "\"a\",\"b\r\n\"c\"\r\n", {std::nullopt, std::nullopt}},
        {"a comma before the end", "\"a\",", {std::nullopt}},
        {"empty input", "", {std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(c.content);
        // A fresh reader already counts as at a line end, before anything is read.
        EXPECT_TRUE(reader.AtLineEnd());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            EXPECT_EQ(reader.ReadLineValues(), c.lines[i]);
            // Every line read that gives nothing must also leave the reader failed, and a failed
            // reader goes on giving nothing, as the two reads of "a quote never closed" show.
            EXPECT_EQ(reader.Failed(), !c.lines[i].has_value());
        }
    }
}

TEST(LineReader, KnowsWhenAValueEndedItsLine) {
    LineReader reader("\"a\",\"b\"\r\n7");
    EXPECT_EQ(reader.ReadText(), "a");
    // After "a" the comma still follows, so the reader is mid-line.
    EXPECT_FALSE(reader.AtLineEnd());
    // The rest of the line, not a whole line of its own.
    EXPECT_EQ(reader.ReadLineValues(), (std::vector<LineReader::Value>{{"b", true}}));
    EXPECT_TRUE(reader.AtLineEnd());
    EXPECT_EQ(reader.ReadNumber(), 7);
    // The last value 7 has no line end, yet the end of input counts as one.
    EXPECT_TRUE(reader.AtLineEnd());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReader, AFailedReaderStaysFailed) {
    LineReader reader("x\r\n1\r\n\"a\"\r\n");
    // The first read fails on "x"; the later reads fail too, though "1" and "\"a\"" would
    // otherwise parse.
    EXPECT_FALSE(reader.ReadNumber());
    EXPECT_FALSE(reader.ReadNumber());
    EXPECT_FALSE(reader.ReadText());
    EXPECT_TRUE(reader.Failed());
}

}  // namespace
}  // namespace orbilo

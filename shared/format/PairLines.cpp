/*
 * Reads lines of two quoted values from content that may be a whole file or only its head.
 * NextInto works on a local position: ReadQuoted takes each value, a comma must sit between them,
 * and ReadLineEnd must follow. Only when all succeed does m_pos move past the line, so Offset
 * stays at the start of a line that failed. Each helper answers Ok, Damage or Cut, where Cut means
 * the head ended inside the line; either failure stops the reader for good.
 */
#include "format/PairLines.h"

namespace orbilo {

void PairLineReader::SkipBlanks(std::size_t& pos) const {
    while (pos < m_content.size() && (m_content[pos] == ' ' || m_content[pos] == '\t')) ++pos;
}

void PairLineReader::SkipBlankLines() {
    for (;;) {
        std::size_t pos = m_pos;
        SkipBlanks(pos);
        // Passes over lines of only spaces and tabs ended by LF or CR LF; a blank tail with no
        // line end is left for NextInto to find empty.
        if (pos < m_content.size() && m_content[pos] == '\n') {
            m_pos = pos + 1;
        } else if (pos + 1 < m_content.size() && m_content[pos] == '\r' && m_content[pos + 1] == '\n') {
            m_pos = pos + 2;
        } else {
            return;
        }
    }
}

bool PairLineReader::AtEnd() const {
    if (!m_final) return false;
    for (std::size_t i = m_pos; i < m_content.size(); ++i) {
        const char c = m_content[i];
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') return false;
    }
    return true;
}

PairLineReader::Step PairLineReader::ReadQuoted(std::size_t& pos, std::string& out) const {
    SkipBlanks(pos);
    if (pos >= m_content.size()) return m_final ? Step::Damage : Step::Cut;
    if (m_content[pos] != '"') return Step::Damage;
    ++pos;
    for (;;) {
        const std::size_t quote = m_content.find('"', pos);
        // With no closing quote in sight, a head may still hold it further on, so only a whole
        // file calls this damage.
        if (quote == std::string_view::npos) return m_final ? Step::Damage : Step::Cut;
        out.append(m_content, pos, quote - pos);
        pos = quote + 1;
        if (pos >= m_content.size()) {
            // A head that ends on a quote cannot tell a closing quote from half of a doubled one.
            return m_final ? Step::Ok : Step::Cut;
        }
        if (m_content[pos] != '"') return Step::Ok;
        out += '"';
        ++pos;
    }
}

PairLineReader::Step PairLineReader::ReadLineEnd(std::size_t& pos) const {
    SkipBlanks(pos);
    if (pos >= m_content.size()) return m_final ? Step::Ok : Step::Cut;
    if (m_content[pos] == '\n') {
        ++pos;
        return Step::Ok;
    }
    if (m_content[pos] == '\r') {
        // A CR as the last byte of a head may be the first half of CR LF.
        if (pos + 1 >= m_content.size()) return m_final ? Step::Damage : Step::Cut;
        if (m_content[pos + 1] == '\n') {
            pos += 2;
            return Step::Ok;
        }
    }
    return Step::Damage;
}

std::optional<TextPair> PairLineReader::Next() {
    TextPair pair;
    if (!NextInto(pair)) return std::nullopt;
    return pair;
}

bool PairLineReader::NextInto(TextPair& pair) {
    pair.first.clear();
    pair.second.clear();
    if (m_stopped) return false;
    SkipBlankLines();
    std::size_t pos = m_pos;
    SkipBlanks(pos);
    if (pos >= m_content.size()) {
        m_stopped = true;
        return false;
    }
    Step step = ReadQuoted(pos, pair.first);
    if (step == Step::Ok) {
        SkipBlanks(pos);
        if (pos >= m_content.size()) {
            step = m_final ? Step::Damage : Step::Cut;
        } else if (m_content[pos] != ',') {
            step = Step::Damage;
        } else {
            ++pos;
            step = ReadQuoted(pos, pair.second);
        }
    }
    if (step == Step::Ok) step = ReadLineEnd(pos);
    if (step != Step::Ok) {
        m_stopped = true;
        return false;
    }
    m_pos = pos;
    return true;
}

}  // namespace orbilo

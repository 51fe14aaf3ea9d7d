/*
 * Walks the text once, copying it character by character; at each '{' the first listed field that
 * matches there is replaced by its value and skipped over.
 */
#include "format/TextFields.h"

namespace orbilo {

std::string FillTextFields(std::string_view text, const std::vector<TextField>& fields) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '{') {
            // Fields are tried in list order, so when two match at the same brace the earlier one
            // wins.
            for (const auto& [field, value] : fields) {
                if (text.substr(at, field.size()) == field) {
                    filled += value;
                    at += field.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) filled += text[at++];
    }
    return filled;
}

}  // namespace orbilo

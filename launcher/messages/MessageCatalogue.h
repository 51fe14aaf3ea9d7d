// The catalogue's texts made ready to show: the fields of core/Texts.h filled in with the
// program's own names and the maker's endpoints.
#pragma once

#include <string>
#include <string_view>

#include "core/AppIdentity.h"
#include "core/MessageId.h"
#include "core/Texts.h"

namespace orbilo {

// One message as the dialog shows it. An empty head means the user's name.
struct CatalogueEntry {
    std::string text;
    ButtonKind buttonKind = ButtonKind::Ok;
    std::string head;
    InputKind inputKind = InputKind::None;
    bool startup = false;
};

const texts::MessageText& MessageTextOf(MessageId id);
std::string_view MessageIdName(MessageId id);

// siblingLast decides the first-start notice's line about button 5.
CatalogueEntry CatalogueEntryOf(MessageId id, const AppIdentity& app, int siblingLast);

// A catalogue text with its fields filled in; fields it does not use are ignored.
std::string FillFields(std::string_view text, const AppIdentity& app, int siblingLast = 0);

// The bug report: its error tag for a failing procedure, its text and its mail subject.
std::string BugReportTag(const AppIdentity& app, const std::string& procedureName);
std::string BugReportText(const std::string& tag);
std::string BugReportSubject(const AppIdentity& app);

}  // namespace orbilo

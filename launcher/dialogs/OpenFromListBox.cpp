#include "dialogs/OpenFromListBox.h"

#include "core/MessageSink.h"
#include "interpreter/LaunchActions.h"
#include "launchlist/ListRules.h"

namespace orbilo {

void OpenFromListBox::Prepare() {
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        const auto group = static_cast<Group>(g);
        m_view.RefreshGroup(group);
        const bool filled = !m_launchList[group].Empty();
        Select(group, filled ? 0 : -1);
        m_view.EnableItemButtons(group, filled);
        ShowPanel(group, false);
    }
}

void OpenFromListBox::Select(Group group, int position) {
    State(group).selected = m_launchList[group].Holds(position) ? position : -1;
    m_view.SelectItem(group, State(group).selected);
    UpdateRenameOk(group);
}

void OpenFromListBox::ShowPanel(Group group, bool shown) {
    GroupState& state = State(group);
    state.panelShown = shown;
    state.newName.clear();
    m_view.ShowRenamePanel(group, shown);
    m_view.ClearRenameText(group);
    UpdateRenameOk(group);
}

void OpenFromListBox::UpdateRenameOk(Group group) {
    const GroupState& state = State(group);
    // Exact comparison: a change of capitals alone enables OK, and the rule then refuses it.
    m_view.EnableRenameOk(group, !state.newName.empty() && m_launchList[group].Holds(state.selected) &&
                                     state.newName != m_launchList[group].NameAt(state.selected));
}

void OpenFromListBox::NameListClick(Group group, int position) {
    Select(group, position);
}

void OpenFromListBox::PathListClick(Group group, int position) {
    Select(group, position);
}

void OpenFromListBox::OpenClick(Group group) {
    const int position = State(group).selected;
    if (!m_launchList[group].Holds(position)) return;
    // Copied before the box closes: nothing may change the list under the path meanwhile.
    const std::string path(m_launchList[group].PathAt(position));
    // The box goes first, so a started program is not covered by it, and a message about a
    // failed start stands alone.
    m_closeBox();
    const auto answer = group == Group::Program ? m_actions.RunProgram(path) : m_actions.OpenWithShell(path);
    if (answer) m_messages.Show(*answer);
}

void OpenFromListBox::RemoveClick(Group group) {
    if (!m_rules.Remove(group, State(group).selected)) return;
    m_view.RefreshGroup(group);
    const bool filled = !m_launchList[group].Empty();
    // The first remaining item, not the removed one's neighbour.
    Select(group, filled ? 0 : -1);
    m_view.EnableItemButtons(group, filled);
    // Nothing is left to rename, and the disabled Rename button could not close the panel.
    if (!filled && State(group).panelShown) ShowPanel(group, false);
}

void OpenFromListBox::RenameClick(Group group) {
    if (!m_launchList[group].Holds(State(group).selected)) return;
    ShowPanel(group, !State(group).panelShown);
}

void OpenFromListBox::RenameTextChange(Group group, const std::string& text) {
    State(group).newName = text;
    UpdateRenameOk(group);
}

void OpenFromListBox::RenameEnter(Group group) {
    // Also when OK is disabled for an unchanged name: the rule then says why it is refused.
    if (!State(group).newName.empty()) RenameOkClick(group);
}

void OpenFromListBox::RenameOkClick(Group group) {
    GroupState& state = State(group);
    if (state.newName.empty() || !m_launchList[group].Holds(state.selected)) return;
    const std::string newName = state.newName;
    if (const Refusal refusal = m_rules.Rename(group, state.selected, newName)) {
        m_messages.Show(*refusal);
        state.newName.clear();
        m_view.ClearRenameText(group);
        UpdateRenameOk(group);
        return;
    }
    const int position = state.selected;
    m_view.RefreshGroup(group);
    Select(group, position);
    ShowPanel(group, false);
}

void OpenFromListBox::ListChanged(Group group) {
    m_view.RefreshGroup(group);
    const bool filled = !m_launchList[group].Empty();
    const int kept = State(group).selected;
    Select(group, m_launchList[group].Holds(kept) ? kept : (filled ? 0 : -1));
    m_view.EnableItemButtons(group, filled);
    if (!filled && State(group).panelShown) ShowPanel(group, false);
}

void OpenFromListBox::RenameCancelClick(Group group) {
    ShowPanel(group, false);
}

}  // namespace orbilo

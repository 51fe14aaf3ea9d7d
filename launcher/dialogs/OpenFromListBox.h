// The Open From List box's rules: the four groups of the Launch List shown as they stand, the
// name and path lists kept at one position, Open, Remove From List and the rename panel. The
// lists the box shows are the Launch List itself, so what is removed or renamed here is what the
// exit save writes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/LaunchList.h"

namespace orbilo {

class LaunchActions;
class ListRules;
class MessageSink;

class OpenFromListView {
  public:
    virtual ~OpenFromListView() = default;
    // The group's two lists read the Launch List again (it changed, or the box opens).
    virtual void RefreshGroup(Group group) = 0;
    // Both lists of the group to this position; -1 selects nothing.
    virtual void SelectItem(Group group, int position) = 0;
    // Open, Remove From List and Rename.
    virtual void EnableItemButtons(Group group, bool enabled) = 0;
    // The rename panel shown or hidden, the Rename button with picture 3 while it is shown and 5
    // otherwise; a shown panel's new-name box takes the keyboard.
    virtual void ShowRenamePanel(Group group, bool shown) = 0;
    // Empties the new-name box and gives it the keyboard when its panel is shown.
    virtual void ClearRenameText(Group group) = 0;
    virtual void EnableRenameOk(Group group, bool enabled) = 0;
};

class OpenFromListBox {
  public:
    // closeBox closes the open box as its Cancel does (floating resumes).
    OpenFromListBox(const LaunchList& launchList, ListRules& rules, LaunchActions& actions,
                    MessageSink& messages, OpenFromListView& view, std::function<void()> closeBox)
        : m_launchList(launchList),
          m_rules(rules),
          m_actions(actions),
          m_messages(messages),
          m_view(view),
          m_closeBox(std::move(closeBox)) {}

    // The state the box opens in: every group read again with its first item selected, the
    // buttons of empty groups disabled, every rename panel hidden.
    void Prepare();

    void NameListClick(Group group, int position);
    void PathListClick(Group group, int position);
    void OpenClick(Group group);
    void RemoveClick(Group group);
    void RenameClick(Group group);
    void RenameTextChange(Group group, const std::string& text);
    void RenameEnter(Group group);
    void RenameOkClick(Group group);
    void RenameCancelClick(Group group);
    // The group changed elsewhere while the box is open (a site added in the strip's Add URL
    // box): the lists read it again and keep their item where it is still there.
    void ListChanged(Group group);

    // The position both lists of the group stand at; -1 for none.
    int Selected(Group group) const { return m_groups[Index(group)].selected; }
    bool RenamePanelShown(Group group) const { return m_groups[Index(group)].panelShown; }

  private:
    struct GroupState {
        int selected = -1;
        bool panelShown = false;
        std::string newName;
    };

    static std::size_t Index(Group group) { return static_cast<std::size_t>(group); }
    GroupState& State(Group group) { return m_groups[Index(group)]; }
    void Select(Group group, int position);
    void ShowPanel(Group group, bool shown);
    void UpdateRenameOk(Group group);

    const LaunchList& m_launchList;
    ListRules& m_rules;
    LaunchActions& m_actions;
    MessageSink& m_messages;
    OpenFromListView& m_view;
    std::function<void()> m_closeBox;
    std::array<GroupState, kGroupCount> m_groups{};
};

}  // namespace orbilo

// Completes the Command of the instruction box in place while the user types, and records which
// Launch List item, predefined address or sibling program the completed text stands for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/InterpreterState.h"
#include "core/LaunchList.h"
#include "core/SiblingState.h"
#include "format/TextCase.h"
#include "interpreter/PredefinedCommands.h"

namespace orbilo {

// The instruction box as text and selection, positions and lengths counted in Unicode code points
// (the form converts to and from its own units).
struct TextBoxState {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    bool operator==(const TextBoxState&) const = default;
};

// Lower-cased names in one buffer, with an order sorted by name beside the list order: the names
// that begin with a prefix are one run of the sorted order, found by binary search, and a tree of
// minimums over that order gives the run's earliest list position. A search thus costs a few dozen
// comparisons however many names there are and whatever they have in common.
class LoweredNameIndex {
  public:
    template <typename Names>
    void Build(const Names& names) {
        m_buffer.clear();
        m_ends.clear();
        for (const auto& name : names) {
            m_buffer += LowerCased(name);
            m_ends.push_back(static_cast<std::uint32_t>(m_buffer.size()));
        }
        Order();
    }
    std::size_t Size() const { return m_ends.size(); }
    // List position of the first name that begins with the already lower-cased prefix; -1 when none.
    int FirstStartingWith(std::string_view loweredPrefix) const;

  private:
    void Order();
    std::string_view NameAt(std::uint32_t position) const;
    std::uint32_t EarliestIn(std::size_t first, std::size_t last) const;

    std::string m_buffer;                   // every name, lower-cased, one after another
    std::vector<std::uint32_t> m_ends;      // where each name ends in m_buffer, in list order
    std::vector<std::uint32_t> m_sorted;    // list positions, ordered by name
    std::vector<std::uint32_t> m_earliest;  // minimum tree over m_sorted, leaves from Size()
};

// The Launch Names of one group in the order of their lower-cased forms (ties by position), read
// from the group itself rather than copied, with the smallest position of every block of that
// order. The names that begin with a prefix are one run of the order, found by binary search; the
// run's earliest position comes from a few block minimums. It follows each change of the group as
// the change is made: an append, rename or remove moves a few positions, never re-sorts.
class GroupNameIndex : public LaunchGroupWatcher {
  public:
    GroupNameIndex() = default;
    GroupNameIndex(const GroupNameIndex&) = delete;
    GroupNameIndex& operator=(const GroupNameIndex&) = delete;
    ~GroupNameIndex() override;

    // Sorts the group's names and follows the group from now on.
    void Watch(const LaunchGroup& group);
    bool Watching() const { return m_group != nullptr; }
    // List position of the first name that begins with the already lower-cased prefix; -1 when none.
    int FirstStartingWith(std::string_view loweredPrefix) const;

    void Appended(const LaunchGroup& group, int position) override;
    void Removing(const LaunchGroup& group, int position) override;
    void Renaming(const LaunchGroup& group, int position) override;
    void Renamed(const LaunchGroup& group, int position) override;
    void Replaced(const LaunchGroup& group) override;

  private:
    static constexpr std::size_t kBlock = 64;
    void Rebuild();
    // Where (name of position, position) stands in, or would go into, the order.
    std::size_t PlaceOf(int position) const;
    void Insert(int position);
    void Erase(int position);
    void RefreshBlocksFrom(std::size_t sortedIndex);

    const LaunchGroup* m_group = nullptr;
    std::vector<std::uint32_t> m_sorted;    // list positions in the order of their lowered names
    std::vector<std::uint32_t> m_blockMin;  // the smallest position of each kBlock of m_sorted
};

class Autocompletion {
  public:
    explicit Autocompletion(const LaunchList& launchList, const SiblingState& siblings,
                            InterpreterState& interpreter);
    ~Autocompletion();
    Autocompletion(const Autocompletion&) = delete;
    Autocompletion& operator=(const Autocompletion&) = delete;

    // Runs on every change of the instruction box, whatever caused it. Resets the choice indices;
    // on a completion sets the one that belongs to the Code and answers the box's new text and
    // selection. Nothing when the text stays as it is.
    std::optional<TextBoxState> OnChange(const std::string& text);
    // Sorts the names of every group and follows each group's changes from then on, so that no
    // keystroke pays for sorting. Called once the Launch List is loaded; a keystroke before it
    // prepares the group it reads.
    void Prepare();

  private:
    const GroupNameIndex& GroupNames(Group group);
    int FirstSibling(std::string_view loweredCommand) const;

    const LaunchList& m_launchList;
    const SiblingState& m_siblings;
    InterpreterState& m_interpreter;
    std::array<GroupNameIndex, kGroupCount> m_groups;
    LoweredNameIndex m_specialFolders;
    LoweredNameIndex m_offeredApplets;
    std::array<std::string, kMailRoleCount> m_mailAddresses;
    LoweredNameIndex m_loweredMailAddresses;
};

}  // namespace orbilo

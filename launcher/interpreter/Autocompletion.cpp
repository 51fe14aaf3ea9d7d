// Autocompletion of the instruction box: candidate lists by Code, first prefix match in list
// order, the completed part selected.
#include "interpreter/Autocompletion.h"

#include <algorithm>
#include <limits>

#include "format/AsciiCase.h"
#include "format/TextCase.h"
#include "format/Utf8.h"

namespace orbilo {
namespace {

enum class Candidates { None, Program, File, Folder, Web, SpecialFolders, Applets, Mail, Siblings };

Candidates CandidatesFor(std::string_view typedCode) {
    // Two characters of which one is not ASCII take more than two bytes, so this size check also
    // turns them away before any lowering.
    if (typedCode.size() != 2) return Candidates::None;
    // Codes are ASCII; a Code that holds another character has no list anyway.
    const std::string code = AsciiLowered(typedCode);
    // A linear search over eight pairs; a typed Code is matched only after lowering, so "P-" and
    // "p-" both pick the Program list.
    static constexpr struct {
        std::string_view code;
        Candidates candidates;
    } kCodes[] = {
        {"p-", Candidates::Program}, {"f-", Candidates::File},           {"d-", Candidates::Folder},
        {"w-", Candidates::Web},     {"d.", Candidates::SpecialFolders}, {"c.", Candidates::Applets},
        {"e.", Candidates::Mail},    {"r.", Candidates::Siblings},
    };
    for (const auto& entry : kCodes) {
        if (entry.code == code) return entry.candidates;
    }
    return Candidates::None;
}

// Called only for the four group candidates; any other value falls to the default and maps to
// Program.
Group GroupOf(Candidates candidates) {
    switch (candidates) {
        case Candidates::File:
            return Group::File;
        case Candidates::Folder:
            return Group::Folder;
        case Candidates::Web:
            return Group::Web;
        default:
            return Group::Program;
    }
}

// Eight bytes of the name from `from`, as a number that orders like the bytes themselves
// (zero-padded past the end).
std::uint64_t BytesAsNumber(std::string_view name, std::size_t from) {
    // The first byte ends up in the top eight bits, so comparing two numbers as unsigned values
    // orders them as their bytes. Example: "ab" from 0 gives 0x6162000000000000.
    std::uint64_t number = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        number = (number << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    }
    return number;
}

// A sibling's name must be typed this far before it is offered.
constexpr int kSiblingMinimumCharacters = 3;

}  // namespace

// m_ends holds the end offset of each name in m_buffer, so a name runs from the previous end to
// its own. Example: buffer "abcde" with ends {2, 5} gives "cde" for position 1.
std::string_view LoweredNameIndex::NameAt(std::uint32_t position) const {
    const std::uint32_t begin = position == 0 ? 0 : m_ends[position - 1];
    return std::string_view(m_buffer).substr(begin, m_ends[position] - begin);
}

// After sorting, m_earliest becomes a minimum tree over m_sorted: leaves at [count, 2*count) hold
// list positions in sorted order, and each inner node holds the smaller of its two children. Slot
// 0 is never used.
void LoweredNameIndex::Order() {
    const auto count = static_cast<std::uint32_t>(m_ends.size());
    // Sorting by the first sixteen bytes as two numbers keeps the rebuild after a change of a
    // large group short; names are compared in full only where those bytes are equal.
    struct Keyed {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t position;
    };
    std::vector<Keyed> keyed(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = NameAt(i);
        keyed[i] = {BytesAsNumber(name, 0), BytesAsNumber(name, 8), i};
    }
    // Equal keys mean equal first sixteen bytes, so falling back to the full names gives the same
    // order as a plain byte sort. The order among equal names does not matter, since lookups take
    // the smallest position across the whole matching run.
    std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        return NameAt(a.position) < NameAt(b.position);
    });
    m_sorted.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) m_sorted[i] = keyed[i].position;
    m_earliest.assign(2 * std::size_t{count}, 0);
    std::copy(m_sorted.begin(), m_sorted.end(), m_earliest.begin() + count);
    // Runs from count - 1 down to 1, so both children (2*node and 2*node + 1, always larger) are
    // filled before their parent.
    for (std::size_t node = count; node-- > 1;) {
        m_earliest[node] = std::min(m_earliest[2 * node], m_earliest[2 * node + 1]);
    }
}

// The smallest list position among m_sorted[first, last), which must not be empty.
std::uint32_t LoweredNameIndex::EarliestIn(std::size_t first, std::size_t last) const {
    // Both ends are shifted onto the leaf row, and the range is walked up level by level, taking
    // an odd end node before halving. Example with four names and [1, 3): leaves 5 and 6 are
    // taken, then first and last meet at 3. The result is the smaller of m_sorted[1] and
    // m_sorted[2].
    std::uint32_t earliest = std::numeric_limits<std::uint32_t>::max();
    for (first += Size(), last += Size(); first < last; first /= 2, last /= 2) {
        if (first % 2 == 1) earliest = std::min(earliest, m_earliest[first++]);
        if (last % 2 == 1) earliest = std::min(earliest, m_earliest[--last]);
    }
    return earliest;
}

// Names with the prefix form one run in sorted order. lower_bound finds its start; upper_bound
// ends it at the first name whose first prefix-length bytes exceed the prefix. The answer is the
// earliest list position in that run, so the match is first in list order, not alphabetical.
// Example: list "zeta", "zero", "alpha" with prefix "ze" gives 0.
int LoweredNameIndex::FirstStartingWith(std::string_view loweredPrefix) const {
    // Byte order suffices: a UTF-8 text begins with another exactly when its characters do.
    const auto begin = m_sorted.begin();
    const auto first = std::lower_bound(
        begin, m_sorted.end(), loweredPrefix,
        [this](std::uint32_t position, std::string_view prefix) { return NameAt(position) < prefix; });
    const auto last = std::upper_bound(first, m_sorted.end(), loweredPrefix,
                                       [this](std::string_view prefix, std::uint32_t position) {
                                           return prefix < NameAt(position).substr(0, prefix.size());
                                       });
    if (first == last) return -1;
    return static_cast<int>(
        EarliestIn(static_cast<std::size_t>(first - begin), static_cast<std::size_t>(last - begin)));
}

namespace {

// The lower-cased name compared with an already lower-cased text: below zero, zero or above as
// the name's lower-cased form orders before, equal to or after it. ASCII is lowered byte by byte;
// from the first other byte on, the rest is lowered as a whole (the lowering maps character by
// character, so the parts join up).
int CompareLowered(std::string_view name, std::string_view lowered) {
    const std::size_t common = std::min(name.size(), lowered.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto raw = static_cast<unsigned char>(name[i]);
        // Byte offsets stay aligned here, because every earlier byte was ASCII and matched one for
        // one. The sign of compare is returned, not only -1 or 1.
        if (raw >= 0x80) {
            const std::string rest = LowerCased(name.substr(i));
            return std::string_view(rest).compare(lowered.substr(i));
        }
        const auto a = static_cast<unsigned char>(raw >= 'A' && raw <= 'Z' ? raw + 32 : raw);
        const auto b = static_cast<unsigned char>(lowered[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (name.size() > common) {
        // The name goes on; its lowered rest is never empty, so it orders after.
        return 1;
    }
    // The name ended first, so it orders before the text.
    return lowered.size() > common ? -1 : 0;
}

// Both names lower-cased and compared.
int CompareBothLowered(std::string_view a, std::string_view b) {
    // Lowered characters decide first, then length. This is the order Rebuild sorts by and PlaceOf
    // searches by, and they must agree.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ra = static_cast<unsigned char>(a[i]);
        const auto rb = static_cast<unsigned char>(b[i]);
        if (ra >= 0x80 || rb >= 0x80) {
            return std::string_view(LowerCased(a.substr(i))).compare(LowerCased(b.substr(i)));
        }
        const auto la = ra >= 'A' && ra <= 'Z' ? ra + 32 : ra;
        const auto lb = rb >= 'A' && rb <= 'Z' ? rb + 32 : rb;
        if (la != lb) return la < lb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Whether the lower-cased name begins with the lower-cased prefix.
bool StartsLowered(std::string_view name, std::string_view loweredPrefix) {
    for (std::size_t i = 0; i < loweredPrefix.size(); ++i) {
        // The name ran out before the prefix did.
        if (i >= name.size()) return false;
        const auto raw = static_cast<unsigned char>(name[i]);
        if (raw >= 0x80) return LowerCased(name.substr(i)).starts_with(loweredPrefix.substr(i));
        const auto lowered = raw >= 'A' && raw <= 'Z' ? raw + 32 : raw;
        if (lowered != static_cast<unsigned char>(loweredPrefix[i])) return false;
    }
    return true;
}

}  // namespace

GroupNameIndex::~GroupNameIndex() = default;

// Must come before any other call: every other method reads the group through m_group.
void GroupNameIndex::Watch(const LaunchGroup& group) {
    m_group = &group;
    Rebuild();
}

void GroupNameIndex::Rebuild() {
    const LaunchGroup& group = *m_group;
    const auto count = static_cast<std::uint32_t>(group.Count());
    // Sorting by the first sixteen lowered bytes as two numbers keeps the sort short; names are
    // compared in full only where those bytes are equal. The keys go once the order stands.
    struct Keyed {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t position;
    };
    std::vector<Keyed> keyed(count);
    std::string lowered;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = group.NameAt(static_cast<int>(i));
        // Fast path: only the first sixteen bytes are lowered in place. If any of them is not
        // ASCII, the whole name is lowered and cut afterwards, so the key holds the first sixteen
        // bytes of the lowered form.
        lowered.assign(name.substr(0, 16));
        bool ascii = true;
        for (char& c : lowered) {
            const auto raw = static_cast<unsigned char>(c);
            if (raw >= 0x80) ascii = false;
            if (raw >= 'A' && raw <= 'Z') c = static_cast<char>(raw + 32);
        }
        if (!ascii) lowered = LowerCased(name).substr(0, 16);
        keyed[i] = {BytesAsNumber(lowered, 0), BytesAsNumber(lowered, 8), i};
    }
    std::sort(keyed.begin(), keyed.end(), [&group](const Keyed& a, const Keyed& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        const int order = CompareBothLowered(group.NameAt(static_cast<int>(a.position)),
                                             group.NameAt(static_cast<int>(b.position)));
        // Equal lowered names are ordered by list position, so each entry has one exact place that
        // PlaceOf can find again.
        return order != 0 ? order < 0 : a.position < b.position;
    });
    m_sorted.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) m_sorted[i] = keyed[i].position;
    // Gives back the capacity left by a larger earlier group.
    m_sorted.shrink_to_fit();
    RefreshBlocksFrom(0);
}

// m_blockMin[b] is the smallest list position among sorted entries [b*kBlock, (b+1)*kBlock).
// Dividing with rounding up keeps a partial last block. Only blocks from the one holding
// sortedIndex onward are recomputed, because an insert or erase shifts only the entries after that
// point.
void GroupNameIndex::RefreshBlocksFrom(std::size_t sortedIndex) {
    const std::size_t blocks = (m_sorted.size() + kBlock - 1) / kBlock;
    m_blockMin.resize(blocks);
    for (std::size_t block = sortedIndex / kBlock; block < blocks; ++block) {
        const auto first = m_sorted.begin() + static_cast<std::ptrdiff_t>(block * kBlock);
        const auto last =
            m_sorted.begin() + static_cast<std::ptrdiff_t>(std::min(m_sorted.size(), (block + 1) * kBlock));
        m_blockMin[block] = *std::min_element(first, last);
    }
}

// Searches with the same (lowered name, position) order as the sort. The group's current name for
// the position is what is looked up, so the item must be in the group under the name it is indexed
// by.
std::size_t GroupNameIndex::PlaceOf(int position) const {
    const LaunchGroup& group = *m_group;
    const std::string_view name = group.NameAt(position);
    const auto at = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), position, [&group, name](std::uint32_t listed, int wanted) {
            const int order = CompareBothLowered(group.NameAt(static_cast<int>(listed)), name);
            return order != 0 ? order < 0 : static_cast<int>(listed) < wanted;
        });
    return static_cast<std::size_t>(at - m_sorted.begin());
}

// The position must already be present in the group, since its name is read to place it.
void GroupNameIndex::Insert(int position) {
    const std::size_t at = PlaceOf(position);
    m_sorted.insert(m_sorted.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint32_t>(position));
    RefreshBlocksFrom(at);
}

void GroupNameIndex::Erase(int position) {
    const std::size_t at = PlaceOf(position);
    auto entry = m_sorted.begin() + static_cast<std::ptrdiff_t>(at);
    // Falls back to a linear search when the binary search misses, and does nothing if the
    // position is not indexed at all.
    if (at >= m_sorted.size() || *entry != static_cast<std::uint32_t>(position)) {
        // Not where its name says it is: find it the long way rather than lose step.
        entry = std::find(m_sorted.begin(), m_sorted.end(), static_cast<std::uint32_t>(position));
        if (entry == m_sorted.end()) return;
    }
    const auto from = static_cast<std::size_t>(entry - m_sorted.begin());
    m_sorted.erase(entry);
    RefreshBlocksFrom(from);
}

void GroupNameIndex::Appended(const LaunchGroup& group, int position) {
    if (&group != m_group) return;
    Insert(position);
}

// Runs while the item is still in the group, because Erase reads its name. Example: removing 2
// from {0, 3, 1, 4} leaves {0, 2, 1, 3}. Every block may change, hence the refresh from 0.
void GroupNameIndex::Removing(const LaunchGroup& group, int position) {
    if (&group != m_group) return;
    Erase(position);
    // The later items move up by one.
    const auto removed = static_cast<std::uint32_t>(position);
    for (std::uint32_t& listed : m_sorted) listed -= listed > removed ? 1u : 0u;
    RefreshBlocksFrom(0);
}

void GroupNameIndex::Renaming(const LaunchGroup& group, int position) {
    if (&group != m_group) return;
    // Erase looks the item up by the name the group reports now, so this must run while that is
    // still the indexed name; Renamed inserts it again under the new one.
    Erase(position);
}

void GroupNameIndex::Renamed(const LaunchGroup& group, int position) {
    if (&group != m_group) return;
    Insert(position);
}

void GroupNameIndex::Replaced(const LaunchGroup& group) {
    if (&group != m_group) return;
    Rebuild();
}

int GroupNameIndex::FirstStartingWith(std::string_view loweredPrefix) const {
    const LaunchGroup& group = *m_group;
    // The first split skips names whose lowered form orders before the prefix; the second ends the
    // run of names that start with it.
    const auto first = std::partition_point(m_sorted.begin(), m_sorted.end(), [&](std::uint32_t listed) {
        return CompareLowered(group.NameAt(static_cast<int>(listed)), loweredPrefix) < 0;
    });
    const auto last = std::partition_point(first, m_sorted.end(), [&](std::uint32_t listed) {
        return StartsLowered(group.NameAt(static_cast<int>(listed)), loweredPrefix);
    });
    if (first == last) return -1;
    std::size_t from = static_cast<std::size_t>(first - m_sorted.begin());
    const std::size_t to = static_cast<std::size_t>(last - m_sorted.begin());
    // The head is scanned up to a block boundary, whole blocks come from m_blockMin, and the tail
    // is scanned singly. Example with a block size of 4 and a run [3, 13): entry 3, blocks 1 and
    // 2, then entry 12.
    std::uint32_t earliest = std::numeric_limits<std::uint32_t>::max();
    while (from < to && from % kBlock != 0) earliest = std::min(earliest, m_sorted[from++]);
    while (from + kBlock <= to) {
        earliest = std::min(earliest, m_blockMin[from / kBlock]);
        from += kBlock;
    }
    while (from < to) earliest = std::min(earliest, m_sorted[from++]);
    return static_cast<int>(earliest);
}

Autocompletion::Autocompletion(const LaunchList& launchList, const SiblingState& siblings,
                               InterpreterState& interpreter)
    : m_launchList(launchList),
      m_siblings(siblings),
      m_interpreter(interpreter),
      m_mailAddresses(MailAddresses()) {
    m_specialFolders.Build(kSpecialFolderNames);
    // The applet index numbers the offered subset. OnChange maps a match back through
    // kOfferedAppletPositions.
    std::array<std::string_view, kOfferedAppletPositions.size()> offeredApplets;
    for (std::size_t i = 0; i < offeredApplets.size(); ++i) {
        offeredApplets[i] = kPanelAppletNames[kOfferedAppletPositions[i]];
    }
    m_offeredApplets.Build(offeredApplets);
    m_loweredMailAddresses.Build(m_mailAddresses);
}

Autocompletion::~Autocompletion() {
    for (std::size_t i = 0; i < kGroupCount; ++i) {
        // Detaches each index that registered itself, so no group keeps pointing at a destroyed
        // watcher.
        if (m_groups[i].Watching()) m_launchList.groups[i].SetWatcher(nullptr);
    }
}

const GroupNameIndex& Autocompletion::GroupNames(Group group) {
    GroupNameIndex& index = m_groups[static_cast<std::size_t>(group)];
    // Built on first use. It is then registered as the group's watcher, so later changes reach it
    // through Appended, Removing, Renaming, Renamed and Replaced.
    if (!index.Watching()) {
        const LaunchGroup& items = m_launchList[group];
        index.Watch(items);
        items.SetWatcher(&index);
    }
    return index;
}

int Autocompletion::FirstSibling(std::string_view loweredCommand) const {
    // A handful of programs: lower-casing them as we go costs nothing worth keeping.
    const SiblingState& siblings = m_siblings;
    // Capped at the vector's last index, so a SiblingLast past the names cannot read beyond them.
    const int last = std::min(siblings.SiblingLast, static_cast<int>(siblings.SiblingNames.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (LowerCased(siblings.SiblingNames[static_cast<std::size_t>(i)]).starts_with(loweredCommand))
            return i;
    }
    return -1;
}

void Autocompletion::Prepare() {
    // Builds all four group indexes up front, so the first keystroke does not pay for a sort.
    for (const Group group : {Group::Program, Group::File, Group::Folder, Group::Web}) GroupNames(group);
}

std::optional<TextBoxState> Autocompletion::OnChange(const std::string& text) {
    InterpreterState& state = m_interpreter;
    // Picks are cleared first, so any early return leaves nothing picked.
    state.PickedItem = -1;
    state.PickedMail = -1;
    state.PickedSibling = -1;
    // The one change after a backspace is left as typed; clearing the flag lets the next change
    // complete again.
    if (state.BackspaceHit) {
        state.BackspaceHit = false;
        return std::nullopt;
    }

    // Byte offset after two characters, which must leave at least one more. Example: "p-no" gives
    // 2, with command "no".
    const std::size_t codeBytes = CodePointOffset(text, 2);
    if (codeBytes >= text.size()) return std::nullopt;  // fewer than 3 characters
    const std::string_view typedCode = std::string_view(text).substr(0, codeBytes);
    const std::string_view command = std::string_view(text).substr(codeBytes);
    const Candidates candidates = CandidatesFor(typedCode);
    if (candidates == Candidates::None) return std::nullopt;

    // Counted in characters, because the selection below is counted in characters, not bytes.
    const int commandLength = static_cast<int>(CodePointCount(command));
    const std::string loweredCommand = LowerCased(command);
    int match = -1;
    std::string_view completed;
    switch (candidates) {
        case Candidates::Program:
        case Candidates::File:
        case Candidates::Folder:
        case Candidates::Web: {
            const Group group = GroupOf(candidates);
            if (m_launchList[group].Empty()) return std::nullopt;
            match = GroupNames(group).FirstStartingWith(loweredCommand);
            if (match < 0) return std::nullopt;
            // The group's own name is used, so the typed command's case is replaced by the stored
            // one.
            completed = m_launchList[group].NameAt(match);
            state.PickedItem = match;
            break;
        }
        case Candidates::SpecialFolders:
            match = m_specialFolders.FirstStartingWith(loweredCommand);
            if (match < 0) return std::nullopt;
            completed = kSpecialFolderNames[static_cast<std::size_t>(match)];
            break;
        case Candidates::Applets:
            match = m_offeredApplets.FirstStartingWith(loweredCommand);
            if (match < 0) return std::nullopt;
            completed = kPanelAppletNames[kOfferedAppletPositions[static_cast<std::size_t>(match)]];
            break;
        case Candidates::Mail:
            match = m_loweredMailAddresses.FirstStartingWith(loweredCommand);
            if (match < 0) return std::nullopt;
            completed = m_mailAddresses[static_cast<std::size_t>(match)];
            state.PickedMail = match;
            break;
        case Candidates::Siblings:
            // Siblings are offered only when some exist and at least three characters follow the
            // Code.
            if (m_siblings.SiblingLast == -1 || commandLength < kSiblingMinimumCharacters)
                return std::nullopt;
            match = FirstSibling(loweredCommand);
            if (match < 0) return std::nullopt;
            completed = m_siblings.SiblingNames[static_cast<std::size_t>(match)];
            state.PickedSibling = match;
            break;
        case Candidates::None:
            return std::nullopt;
    }

    TextBoxState result;
    result.text.reserve(typedCode.size() + completed.size());
    // The Code is kept exactly as typed, followed by the whole matched name.
    result.text.append(typedCode).append(completed);
    const int completedLength = static_cast<int>(CodePointCount(completed));
    // The added part is selected, so further typing replaces it. Example: "p-no" completing
    // "Notepad" gives selStart 4 and selLength 5, selecting "tepad". Otherwise the caret goes to
    // the end with nothing selected.
    if (completedLength > commandLength) {
        result.selStart = commandLength + 2;
        result.selLength = completedLength - commandLength;
    } else {
        result.selStart = 2 + completedLength;
        result.selLength = 0;
    }
    return result;
}

}  // namespace orbilo

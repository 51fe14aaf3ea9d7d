// The Launch List's groups: one text buffer of names and paths, and a table of where each item lies.
#include "core/LaunchList.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace orbilo {
namespace {

// A buffer is rewritten once more than half of it, and at least this much, is no item's any more.
constexpr std::size_t kWasteWorthCompacting = 64u * 1024u;

// Converts a text's length to the 32-bit count an Item stores. It throws std::length_error before
// anything in the group changes, so a length above 4 GiB is refused rather than stored wrapped.
std::uint32_t Bytes(std::string_view text) {
    // A line of a list file is read from a head of 64 MiB, and a typed name is far shorter.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Launch List text");
    return static_cast<std::uint32_t>(text.size());
}

}  // namespace

// The copy takes the same revision as the original because a revision stands for one content.
// m_watcher is left at nullptr, so a copy starts unwatched.
LaunchGroup::LaunchGroup(const LaunchGroup& other)
    : m_text(other.m_text), m_items(other.m_items), m_wasted(other.m_wasted), m_revision(other.m_revision) {}

// Assignment keeps this group's own watcher and tells it Replaced, because any number of items may
// differ now. Self-assignment returns at once and sends no notice.
LaunchGroup& LaunchGroup::operator=(const LaunchGroup& other) {
    if (this == &other) return *this;
    m_text = other.m_text;
    m_items = other.m_items;
    m_wasted = other.m_wasted;
    m_revision = other.m_revision;
    if (m_watcher != nullptr) m_watcher->Replaced(*this);
    return *this;
}

// The new group starts unwatched. The moved-from group is left empty with nothing wasted, and
// Touch gives it a revision of its own, since it no longer holds what its old revision stood for.
LaunchGroup::LaunchGroup(LaunchGroup&& other) noexcept
    : m_text(std::move(other.m_text)),
      m_items(std::move(other.m_items)),
      m_wasted(std::exchange(other.m_wasted, 0)),
      m_revision(other.m_revision) {
    // A moved-from std::string or std::vector is only valid, not certainly empty, so the clears
    // make "empty" a rule rather than a chance.
    other.m_text.clear();
    other.m_items.clear();
    other.Touch();
}

// Both groups end with other content, so each watcher is told Replaced. The other group's watcher
// is told only after that group is emptied and touched, so it reads the final empty state.
LaunchGroup& LaunchGroup::operator=(LaunchGroup&& other) noexcept {
    if (this == &other) return *this;
    m_text = std::move(other.m_text);
    m_items = std::move(other.m_items);
    m_wasted = std::exchange(other.m_wasted, 0);
    m_revision = other.m_revision;
    other.m_text.clear();
    other.m_items.clear();
    other.Touch();
    if (other.m_watcher != nullptr) other.m_watcher->Replaced(other);
    if (m_watcher != nullptr) m_watcher->Replaced(*this);
    return *this;
}

// Tells whether a view starts inside this group's buffer, as NameAt and PathAt of this same group
// do. std::less_equal gives a total order even for pointers into unrelated objects, where a
// built-in <= comparison is unspecified. An empty view or an empty buffer answers false.
bool LaunchGroup::Aliases(std::string_view text) const {
    if (text.empty() || m_text.empty()) return false;
    const std::less_equal<const char*> notAfter;
    return notAfter(m_text.data(), text.data()) && notAfter(text.data(), m_text.data() + m_text.size());
}

// Put changes neither the revision nor the watcher; its callers do both. If either view points
// into m_text, both are copied and Put runs again on the copies, which no longer alias, so it
// recurses only once.
void LaunchGroup::Put(std::string_view name, std::string_view path) {
    if (Aliases(name) || Aliases(path)) {
        // Growing the buffer would move what the views point at.
        const std::string ownName(name);
        const std::string ownPath(path);
        Put(ownName, ownPath);
        return;
    }
    // An item starts at the buffer's current end. Example: with a buffer of 120 bytes, name "ed"
    // and path "/usr/bin/ed" give start 120, nameBytes 2 and pathBytes 11, and the buffer grows to
    // 133 bytes.
    Item item{m_text.size(), Bytes(name), Bytes(path)};
    // Room for the entry first, so that a failed allocation leaves the group as it was.
    if (m_items.size() == m_items.capacity()) m_items.reserve(std::max<std::size_t>(16, 2 * m_items.size()));
    m_text.append(name).append(path);
    m_items.push_back(item);
}

// The limit is checked before Put, so a group at kMaxGroupItems (32767) stays exactly as it was.
bool LaunchGroup::Append(std::string_view name, std::string_view path) {
    if (Full()) return false;
    AppendLoaded(name, path);
    return true;
}

// The watcher is told after Touch, with LastIndex, the position Put has just filled.
void LaunchGroup::AppendLoaded(std::string_view name, std::string_view path) {
    Put(name, path);
    Touch();
    if (m_watcher != nullptr) m_watcher->Appended(*this, LastIndex());
}

// Rename appends the new name and the old path at the end of the buffer and only counts the old
// bytes as wasted. The starts of other items therefore stay valid. Renaming goes out before any
// change, so the watcher can still read the old name.
bool LaunchGroup::Rename(int position, std::string_view name) {
    if (!Holds(position)) return false;
    if (m_watcher != nullptr) m_watcher->Renaming(*this, position);
    const Item old = m_items[Index(position)];
    // The path is copied because appending to m_text may reallocate the buffer and leave a PathAt
    // view dangling.
    const std::string path(PathAt(position));
    // The name may be a view into this buffer, such as another item's name, which an append could
    // move before it is read.
    if (Aliases(name)) {
        const std::string ownName(name);
        m_text.append(ownName);
    } else {
        m_text.append(name);
    }
    m_text.append(path);
    // The start is worked back from the new end. Example: if the buffer is 200 bytes after both
    // appends, with a 4-byte name and an 11-byte path, the start is 185.
    m_items[Index(position)] = Item{m_text.size() - name.size() - path.size(), Bytes(name), Bytes(path)};
    // Widening to std::size_t before adding keeps two 32-bit lengths from overflowing their sum.
    m_wasted += std::size_t{old.nameBytes} + old.pathBytes;
    // Compaction may move every item's start. It runs before Touch and Renamed, so the watcher
    // reads the final layout.
    CompactIfWasteful();
    Touch();
    if (m_watcher != nullptr) m_watcher->Renamed(*this, position);
    return true;
}

// Only the removed item's bytes become waste. Later items keep their place in the buffer, but
// their positions in the table drop by one. Removing goes out before the erase, so the name is
// still readable; no notice follows the erase.
bool LaunchGroup::Remove(int position) {
    if (!Holds(position)) return false;
    if (m_watcher != nullptr) m_watcher->Removing(*this, position);
    const Item old = m_items[Index(position)];
    m_items.erase(m_items.begin() + position);
    m_wasted += std::size_t{old.nameBytes} + old.pathBytes;
    CompactIfWasteful();
    Touch();
    return true;
}

// shrink_to_fit is a request the library may ignore. The watcher gets Replaced rather than one
// Removing per item.
void LaunchGroup::Clear() {
    m_text.clear();
    m_text.shrink_to_fit();
    m_items.clear();
    m_items.shrink_to_fit();
    m_wasted = 0;
    Touch();
    if (m_watcher != nullptr) m_watcher->Replaced(*this);
}

// Only capacity changes here, so neither the revision nor the watcher is involved.
void LaunchGroup::Reserve(std::size_t items, std::size_t textBytes) {
    m_items.reserve(items);
    m_text.reserve(textBytes);
}

void LaunchGroup::ShrinkToFit() {
    m_items.shrink_to_fit();
    m_text.shrink_to_fit();
}

// Compaction needs both conditions: at least 64 KiB wasted and waste making up at least half the
// buffer. For example, a 100000-byte buffer with 70000 wasted bytes shrinks to 30000, while a
// 200000-byte buffer with 70000 wasted keeps waiting. Items are copied in table order, and every
// view handed out before this becomes invalid.
void LaunchGroup::CompactIfWasteful() {
    if (m_wasted < kWasteWorthCompacting || m_wasted * 2 < m_text.size()) return;
    std::string text;
    // Exactly the bytes still in use, since every live item's name and path are copied once.
    text.reserve(m_text.size() - m_wasted);
    for (Item& item : m_items) {
        const std::size_t start = text.size();
        text.append(m_text, item.start, std::size_t{item.nameBytes} + item.pathBytes);
        item.start = start;
    }
    // m_wasted falls to zero because the new buffer holds nothing but live items.
    m_text = std::move(text);
    m_wasted = 0;
}

// Positions are compared one by one, so the same items in another order make two groups unequal.
// Revision, waste and buffer layout play no part.
bool LaunchGroup::operator==(const LaunchGroup& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        if (NameAt(i) != other.NameAt(i) || PathAt(i) != other.PathAt(i)) return false;
    }
    return true;
}

}  // namespace orbilo

// The Launch List in memory: four groups, each two parallel lists of Launch Names and Launch
// Paths addressed by position from 0, in loading order followed by additions. Never sorted.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbilo {

enum class Group { Program = 0, File = 1, Folder = 2, Web = 3 };

inline constexpr std::size_t kGroupCount = 4;
// A group's size is stored as its last index in a signed 16-bit value.
inline constexpr int kMaxGroupItems = 32767;

class LaunchGroup;

// Told of every change of one group as it happens, so that something derived from the names
// (autocompletion's sorted index) follows it at the cost of the change, not of the whole group.
class LaunchGroupWatcher {
  public:
    virtual ~LaunchGroupWatcher() = default;
    virtual void Appended(const LaunchGroup& group, int position) = 0;
    // Before the item goes or changes its name: the old name can still be read.
    virtual void Removing(const LaunchGroup& group, int position) = 0;
    virtual void Renaming(const LaunchGroup& group, int position) = 0;
    virtual void Renamed(const LaunchGroup& group, int position) = 0;
    // Cleared, or given another group's items.
    virtual void Replaced(const LaunchGroup& group) = 0;
};

// The lists are changed only through the operations below, so every change gets a revision and
// nothing derived from the names can miss one. The items live in one text buffer, each a name
// followed by its path, found through a table of 16 bytes an item: 32767 items of a typical 70
// bytes take 2.8 MB, where a pair of strings each took three times as much. A name or path read
// is a view into that buffer, valid until the next change of the group: copy it to keep it.
class LaunchGroup {
  public:
    LaunchGroup() = default;
    // A copy holds the items; the watcher stays with the group it watches.
    LaunchGroup(const LaunchGroup& other);
    LaunchGroup& operator=(const LaunchGroup& other);
    LaunchGroup(LaunchGroup&& other) noexcept;
    LaunchGroup& operator=(LaunchGroup&& other) noexcept;
    ~LaunchGroup() = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    int LastIndex() const { return Count() - 1; }
    bool Empty() const { return m_items.empty(); }
    bool Full() const { return Count() >= kMaxGroupItems; }
    bool Holds(int position) const { return position >= 0 && position < Count(); }
    // Changes with every Append, Rename, Remove and Clear, to a value no group had before.
    std::uint64_t Revision() const { return m_revision; }

    // Out-of-range positions answer an empty text: a stale position never crashes a caller.
    std::string_view NameAt(int position) const {
        if (!Holds(position)) return {};
        const Item& item = m_items[Index(position)];
        return std::string_view(m_text).substr(item.start, item.nameBytes);
    }
    std::string_view PathAt(int position) const {
        if (!Holds(position)) return {};
        const Item& item = m_items[Index(position)];
        return std::string_view(m_text).substr(item.start + item.nameBytes, item.pathBytes);
    }

    // Adds at the end; false (and nothing added) when the group is full.
    bool Append(std::string_view name, std::string_view path);
    // Adds a loaded item whatever the count: on the home machine the main and machine files
    // together may hold more than one file can, and nothing read may be dropped.
    void AppendLoaded(std::string_view name, std::string_view path);
    // The path and the position stay, so a completion that points here still finds its item.
    bool Rename(int position, std::string_view name);
    // Later items move up by one.
    bool Remove(int position);
    void Clear();

    // Room for a load: avoids growing the buffer step by step, and what is left over goes again
    // with ShrinkToFit.
    void Reserve(std::size_t items, std::size_t textBytes);
    void ShrinkToFit();

    // At most one watcher; nullptr stops telling. The watcher must outlive its watching. Being
    // watched changes nothing the group holds, so a reader may ask for it.
    void SetWatcher(LaunchGroupWatcher* watcher) const { m_watcher = watcher; }

    // Content only: two groups with the same items are equal whatever their history.
    bool operator==(const LaunchGroup& other) const;

  private:
    struct Item {
        std::size_t start = 0;  // the name's first byte in m_text; the path follows it
        std::uint32_t nameBytes = 0;
        std::uint32_t pathBytes = 0;
    };

    void Put(std::string_view name, std::string_view path);
    bool Aliases(std::string_view text) const;
    void CompactIfWasteful();
    void Touch() {
        // One counter for all groups, so a revision stands for one content even when groups
        // are copied over each other.
        static std::atomic<std::uint64_t> lastRevision{0};
        m_revision = ++lastRevision;
    }
    static std::size_t Index(int position) { return static_cast<std::size_t>(position); }

    std::string m_text;
    std::vector<Item> m_items;
    std::size_t m_wasted = 0;  // bytes of m_text no item uses any more (renamed, removed)
    std::uint64_t m_revision = 0;
    mutable LaunchGroupWatcher* m_watcher = nullptr;
};

struct LaunchList {
    std::array<LaunchGroup, kGroupCount> groups;

    LaunchGroup& operator[](Group group) { return groups[static_cast<std::size_t>(group)]; }
    const LaunchGroup& operator[](Group group) const { return groups[static_cast<std::size_t>(group)]; }
    bool AllEmpty() const {
        for (const auto& group : groups) {
            if (!group.Empty()) return false;
        }
        return true;
    }

    // What the interpreter, autocompletion and the boxes read.
    int Count(Group group) const { return (*this)[group].Count(); }
    std::string_view NameAt(Group group, int position) const { return (*this)[group].NameAt(position); }
    std::string_view PathAt(Group group, int position) const { return (*this)[group].PathAt(position); }
};

}  // namespace orbilo

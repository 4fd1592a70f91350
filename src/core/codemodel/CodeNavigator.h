#pragma once

#include <QString>
#include <deque>
#include <optional>

// One recorded jump: where it started and where it landed. Lines are 1-based.
struct TNavItem {
    QString ToFile;
    QString FromFile;
    int ToLine = 0;
    int FromLine = 0;
    bool operator==(const TNavItem&) const = default;
};

// Where a step through the history lands: a file and its 1-based line.
struct TNavPlace {
    QString File;
    int Line = 0;
    bool operator==(const TNavPlace&) const = default;
};

// The history of go to definition jumps. The back list holds the most recent jump first; going
// back moves its entries to the front of the forward list one by one, and going forward moves
// them back, so a step in either direction can always be undone by one in the other.
class TCodeNavigator {
public:
    // Records a jump at the front of the back list; the forward list stays as it is.
    void Add(const TNavItem& item) { m_back.push_front(item); }

    int BackCount() const { return int(m_back.size()); }
    TNavItem BackItem(int index) const { return m_back.at(size_t(index)); }
    int ForwardCount() const { return int(m_forward.size()); }
    TNavItem ForwardItem(int index) const { return m_forward.at(size_t(index)); }

    // Moves back entries 0..index to the forward list and returns where entry `index` started.
    // Nothing for an index outside the list.
    std::optional<TNavPlace> GoBack(int index);
    // Moves forward entries 0..index to the back list and returns where entry `index` landed.
    std::optional<TNavPlace> GoForward(int index);
    void Clear();

private:
    std::deque<TNavItem> m_back;
    std::deque<TNavItem> m_forward;
};

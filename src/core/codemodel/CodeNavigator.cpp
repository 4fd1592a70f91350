/*
 * Moves entries between the back and forward histories. GoBack and GoForward share one helper and
 * differ only in which list gives entries and which end of the jump they report.
 */
#include "core/codemodel/CodeNavigator.h"

namespace {

// Moves entries 0..index of `from` to the front of `to`, one by one; the last one moved.
std::optional<TNavItem> MoveSteps(std::deque<TNavItem>& from, std::deque<TNavItem>& to, int index) {
    // An index outside the list moves nothing and yields no place.
    if (index < 0 || index >= int(from.size()))
        return std::nullopt;
    for (int i = 0; i <= index; ++i) {
        // Each entry goes to the front of `to`, so the order reverses. Going back over entries
        // 0..2 leaves the old entry 2 first in the forward list, and that entry is the one
        // returned.
        to.push_front(from.front());
        from.pop_front();
    }
    return to.front();
}

} // namespace

std::optional<TNavPlace> TCodeNavigator::GoBack(int index) {
    const std::optional<TNavItem> item = MoveSteps(m_back, m_forward, index);
    if (!item)
        return std::nullopt;
    return TNavPlace{item->FromFile, item->FromLine};
}

std::optional<TNavPlace> TCodeNavigator::GoForward(int index) {
    const std::optional<TNavItem> item = MoveSteps(m_forward, m_back, index);
    if (!item)
        return std::nullopt;
    return TNavPlace{item->ToFile, item->ToLine};
}

void TCodeNavigator::Clear() {
    m_back.clear();
    m_forward.clear();
}

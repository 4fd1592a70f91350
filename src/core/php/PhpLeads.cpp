/*
 * Builds the lead bytes a PHP parser context scans for. Every byte of `characters` is a start. For
 * each keyword start, its first letter in both cases is a start that is paired with its second
 * letter.
 */
#include "core/php/PhpLeads.h"

namespace {

void AddBothCases(ByteScan::ByteSet& set, char letter) {
    ByteScan::Add(set, static_cast<unsigned char>(letter));
    ByteScan::Add(set, static_cast<unsigned char>(letter - 32));
}

} // namespace

ByteScan::Leads PhpLeads(std::initializer_list<std::string_view> characters,
                         std::initializer_list<std::string_view> keywordStarts) {
    ByteScan::Leads leads{};
    for (std::string_view some : characters) {
        for (char c : some)
            ByteScan::Add(leads.Starts, static_cast<unsigned char>(c));
    }
    for (std::string_view start : keywordStarts) {
        AddBothCases(leads.Starts, start[0]);
        AddBothCases(leads.Paired, start[0]);
        AddBothCases(leads.AnyFollower, start[1]);
        // Followers holds one bit per second letter for each lower-case first letter: "fu" sets
        // bit 20 of entry 5.
        leads.Followers[start[0] - 'a'] |= 1u << (start[1] - 'a');
    }
    return leads;
}

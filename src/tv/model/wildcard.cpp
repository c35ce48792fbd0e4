/*
 * Matches names against '*' and '?' patterns without recursion, and detects or strips those two
 * characters.
 */
#include "tv/model/wildcard.h"

namespace tv {

namespace {

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Remembers only the latest '*'. On a mismatch that star takes one more character and matching
// resumes behind it: "*AB" against "AAB" fails at the second A, then succeeds with the star
// holding the first.
bool Match(std::string_view p, std::string_view n) {
    std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || FoldAscii(p[pi]) == FoldAscii(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

bool IsWild(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// "READ*.*" matches "README" on the second try, as "READ*".
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (Match(pattern, name)) return true;
    return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
           Match(pattern.substr(0, pattern.size() - 2), name);
}

std::string NoWildChars(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '*' && c != '?') out += c;
    return out;
}

}  // namespace tv

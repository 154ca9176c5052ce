#include "editor/base/Links.h"

#include "editor/base/CharSets.h"
#include "toolkit/core/Strings.h"

#include <algorithm>

namespace Rizoutils {
namespace {

constexpr std::string_view kMailPrefix = "MAILTO:";
constexpr std::string_view kWebPrefixes[] = {"WWW.", "HTTP://", "GOPHER://", "FTP://", "FILE://"};

} // namespace

bool IsEmlString(std::string_view s)
{
    if (StartsWithText(s, kMailPrefix))
        return true;
    const auto atSign = s.find('@');
    if (atSign == s.npos)
        return false;
    const std::string_view host = s.substr(atSign + 1);
    return host.find('@') == s.npos && host.find('.') != s.npos && Rizoconsts::ValueSet.Contains(host.front());
}

bool IsWWWString(std::string_view s)
{
    return std::ranges::any_of(kWebPrefixes, [&](std::string_view prefix) { return StartsWithText(s, prefix); });
}

bool IsHyperString(std::string_view s)
{
    return IsEmlString(s) || IsWWWString(s);
}

AnsiString ShellAddress(std::string_view s)
{
    return StartsWithText(s, kWebPrefixes[0]) ? "http://" + AnsiString{s} : AnsiString{s};
}

} // namespace Rizoutils

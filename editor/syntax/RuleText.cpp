#include "editor/syntax/RuleText.h"

#include "editor/base/Messages.h"

#include <cstddef>

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// A field in apostrophes may hold blanks, and keeps its apostrophes.
std::string_view TakeField(std::string_view& rest)
{
    rest = TrimLeft(rest);
    const bool quoted = rest.starts_with('\'');
    const std::size_t end = quoted ? rest.find('\'', 1) : rest.find_first_of(" \t");
    const std::string_view field = end == kNowhere ? rest : rest.substr(0, quoted ? end + 1 : end);
    rest.remove_prefix(field.size());
    return Trim(field);
}

TRizoRuleLine ParseStateDeclaration(std::string_view value)
{
    const std::size_t comma = value.find(',');
    const std::string_view flag = comma == kNowhere ? "" : Trim(value.substr(comma + 1));
    return {.Kind = rlState,
            .Text = Trim(value.substr(0, comma)),
            .CaseSensitive = AnsiSameText(flag, LoadResString(Rizoconsts::sCaseSensitive))};
}

} // namespace

TRizoRuleLine ParseRule(std::string_view line)
{
    if (line.starts_with("//"))
        return {};

    if (const std::size_t equals = line.find('='); equals != kNowhere) {
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (SameText(key, "State"))
            return ParseStateDeclaration(value);
        if (SameText(key, "Token"))
            return {.Kind = rlToken, .Text = value};
        if (SameText(key, "Delimiters"))
            return {.Kind = rlDelimiters, .Text = value};
    }

    TRizoRuleLine rule{.Kind = rlRule};
    for (std::string_view* field : {&rule.FromState, &rule.Text, &rule.ToState, &rule.Token})
        *field = TakeField(line);
    return rule.Token.empty() ? TRizoRuleLine{} : rule;
}

#include "editor/text/SearchSettings.h"

#include "editor/base/RegExpr.h"
#include "toolkit/core/Publish.h"

#include <optional>

PUBLISH(TRizoSearchSettings, TRizoSettings, FIELD(TextToFind), FIELD(ReplaceWith), FIELD(PromptOnReplace),
        FIELD(CaseSensitive), FIELD(WholeWordsOnly), FIELD(RegularExpr), FIELD(Direction), FIELD(Scope), FIELD(Origin),
        FIELD(ShowNotFound).Default(true), FIELD(ReplaceAll), FIELD(InReplace), FIELD(FirstSearch),
        FIELD(GotoLineNumber))

TRizoSearchSettings::TRizoSearchSettings()
{
    TRizoSettings::LoadSettings();
}

TRizoSearchSettings::~TRizoSearchSettings()
{
    try {
        TRizoSettings::SaveSettings();
    } catch (const std::exception&) {
        // This runs at exit, when there is no one left to tell; the former settings are kept.
    }
}

void TRizoSearchSettings::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TRizoSearchSettings*>(&source);
    if (other == nullptr)
        return TRizoSettings::Assign(source);
    const UpdateGuard update{*this};
    TRizoSearchOptions::operator=(*other);
}

void TRizoSearchSettings::Init()
{
    TRizoSearchOptions::operator=({});
}

bool TRizoSearchSettings::Search(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters)
{
    const int lastLine = strings.GetCount() - 1;
    if (lastLine < 0)
        return false;
    const bool afresh = std::exchange(FirstSearch, false) && Origin == sgEntireScope;
    if (afresh)
        pos = Direction == srForward ? TPoint{1, 0} : TPoint{Length(strings.Get(lastLine)), lastLine};

    TRizoMatcher matcher;
    if (RegularExpr && Rizosettings::OnGetGlobalFindRoutine)
        Rizosettings::OnGetGlobalFindRoutine(*this, matcher);
    if (RegularExpr && !matcher)
        return SearchRegExpr(strings, pos, len, delimiters, afresh);
    return Rizostrings::SearchInStrings(TextToFind, strings, GetSearchParams(), delimiters, pos, len, matcher);
}

TRizoSearchParams TRizoSearchSettings::GetSearchParams() const
{
    TRizoSearchParams params;
    params.Set(srpCaseSensitive, CaseSensitive);
    params.Set(srpWholeWords, WholeWordsOnly);
    params.Set(srpForward, Direction == srForward);
    return params;
}

// An empty match would be found at the same place for ever, so the search steps over it, unless it starts `afresh`.
bool TRizoSearchSettings::SearchRegExpr(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters,
                                        bool afresh) const
{
    TRizoRegExpr expression{TextToFind, CaseSensitive};
    const auto matcher = [&](std::string_view line, int& start, bool forward, int& length) {
        return expression.FindString(line, start, forward, length);
    };

    TPoint match = pos;
    if (!afresh && expression.EmptyLine())
        match.X += Direction == srForward ? 1 : -1;
    if (!Rizostrings::SearchInStrings(TextToFind, strings, GetSearchParams(), delimiters, match, len, matcher))
        return false;

    if (!afresh && Direction == srForward && len == 0 && match == pos) {
        const bool toNextLine = match.X >= Length(strings.Get(match.Y)) && match.Y + 1 < strings.GetCount();
        match = toNextLine ? TPoint{0, match.Y + 1} : TPoint{match.X + 1, match.Y};
    }
    pos = match;
    return true;
}

namespace Rizosettings {

std::function<void(const TRizoSearchSettings&, TRizoMatcher&)> OnGetGlobalFindRoutine;

TRizoSearchSettings& SearchSettings()
{
    static std::optional<TRizoSearchSettings> shared;
    try {
        return shared ? *shared : shared.emplace();
    } catch (...) {
        shared.emplace(TRizoSearchOptions{});
        throw;
    }
}

} // namespace Rizosettings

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
    return Search(strings, pos, len, delimiters, true);
}

bool TRizoSearchSettings::SearchAt(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters)
{
    return Search(strings, pos, len, delimiters, false);
}

bool TRizoSearchSettings::Search(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters,
                                 bool passEmpty)
{
    const int lastLine = strings.GetCount() - 1;
    if (lastLine < 0)
        return false;
    const bool afresh = std::exchange(FirstSearch, false) && Origin == sgEntireScope;
    if (afresh)
        pos = Direction == srForward ? TPoint{1, 0} : TPoint{Length(strings.Get(lastLine)) + 1, lastLine};

    TRizoMatcher matcher;
    if (RegularExpr && Rizosettings::OnGetGlobalFindRoutine)
        Rizosettings::OnGetGlobalFindRoutine(*this, matcher);
    if (RegularExpr && !matcher)
        return SearchRegExpr(strings, pos, len, delimiters, passEmpty && !afresh);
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

// Forward, a caller that goes on stands at the end of the last match, where an empty one is passed over. Backward it
// stands at the start of the last match, and pos is the column before that, so nothing is found twice; a mask of
// anchors alone also goes on when it is given back the very place that it found.
bool TRizoSearchSettings::SearchRegExpr(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters,
                                        bool passEmpty) const
{
    TRizoRegExpr expression{TextToFind, CaseSensitive};
    const auto matcher = [&](std::string_view line, int& start, bool forward, int& length) {
        return expression.FindString(line, start, forward, length);
    };
    const auto search = [&](TPoint& at) {
        return Rizostrings::SearchInStrings(TextToFind, strings, GetSearchParams(), delimiters, at, len, matcher);
    };

    const bool forward = Direction == srForward;
    TPoint match = pos;
    if (passEmpty && !forward && expression.EmptyLine())
        --match.X;
    if (!search(match))
        return false;
    if (passEmpty && forward && len == 0 && match == pos) {
        ++match.X;
        if (!search(match))
            return false;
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

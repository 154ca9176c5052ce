// The options of find and replace, and the search that they describe. The object loads itself from the settings
// store when it is made and saves itself when it goes.
#pragma once

#include "editor/base/Settings.h"
#include "editor/text/Search.h"

#include <cstdint>
#include <functional>

enum TRizoSearchDirection : std::uint8_t { srForward, srBackward };
enum TRizoSearchScope : std::uint8_t { scGlobal, scSelectedText };
enum TRizoSearchOrigin : std::uint8_t { sgFromCursor, sgEntireScope };

// A value of its own, so that the defaults are written down once.
struct TRizoSearchOptions
{
    AnsiString TextToFind;
    AnsiString ReplaceWith;
    bool PromptOnReplace = true;
    bool CaseSensitive = false;
    bool WholeWordsOnly = false;
    bool RegularExpr = false;
    TRizoSearchDirection Direction = srForward;
    TRizoSearchScope Scope = scGlobal;
    TRizoSearchOrigin Origin = sgEntireScope;
    bool ShowNotFound = true;
    bool ReplaceAll = false;
    bool InReplace = false;
    bool FirstSearch = false;
    int GotoLineNumber = 0;

    bool operator==(const TRizoSearchOptions&) const = default;
};

class TRizoSearchSettings : public TRizoSettings, public TRizoSearchOptions
{
    PUBLISHED

public:
    TRizoSearchSettings();
    // Starts from these options instead of the stored ones.
    explicit TRizoSearchSettings(const TRizoSearchOptions& options) : TRizoSearchOptions{options} {}
    ~TRizoSearchSettings() override;

    void Assign(const TPersistent& source) override;
    AnsiString GetKey() const override { return "SearchSettings"; }
    void Init() override;

    // Searches from pos, whose X counts from 1; a first search of the entire scope starts at the text's near end
    // instead. On success pos and len are the match. Unless the search is such a first one, it goes on from an empty
    // match: forward, one right at pos is passed over; backward, a mask of line anchors alone starts one column before
    // pos. Raises the error of a bad regular expression.
    bool Search(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters);
    // The same for a caller that keeps its own place: an empty match at pos is found like any other.
    bool SearchAt(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters);

private:
    TRizoSearchParams GetSearchParams() const;
    bool Search(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters, bool passEmpty);
    bool SearchRegExpr(const TStrings& strings, TPoint& pos, int& len, const TCharSet& delimiters,
                       bool passEmpty) const;
};

namespace Rizosettings {

// Lets a host supply its own regular expressions, by filling in the matcher.
extern std::function<void(const TRizoSearchSettings&, TRizoMatcher&)> OnGetGlobalFindRoutine;

// The settings that all editors share, saved at exit. If the stored ones are damaged, the first call raises that
// error and later calls give the defaults.
TRizoSearchSettings& SearchSettings();

} // namespace Rizosettings

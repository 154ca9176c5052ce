// One walk over the matches in a source's text or in a selection of it, replacing those that the caller wants replaced.
//
// The walk keeps its own place, because the caret can't stand everywhere, and each step takes that place further. So
// it ends also when matches are empty or replacements match again.
#pragma once

#include "editor/control/Selection.h"
#include "editor/text/EditSource.h"
#include "editor/text/SearchSettings.h"

class TSearchRun : private TStrings
{
public:
    // Starts at the caret. `scope` is the selection to search in, or none for the whole text. Unless `atCaret`, the
    // caret stands at the match last shown, and the first match must lie beyond it: an empty one is not found again.
    TSearchRun(TCustomRizoEditSource& source, TRizoSearchSettings& settings, const TSelection& scope, bool reduced,
               bool atCaret);

    // A range within one line. Raises the error of a bad regular expression.
    std::optional<TRect> Next();
    // Of the match last found. Leaves the caret on the side of the new text where the walk goes on.
    void Replace(const TRect& match);
    // A stream takes in what has been replaced at its ends.
    const TSelection& GetScope() const { return scope_; }

private:
    // The scope as it is displayed, which is what gets searched.
    int GetCount() const override;
    AnsiString Get(int index) const override;
    void Put(int /*index*/, std::string_view /*text*/) override {}
    void Insert(int /*index*/, std::string_view /*text*/) override {}
    void Delete(int /*index*/) override {}
    void Clear() override {}

    bool IsForward() const { return settings_.Direction == srForward; }
    TSpan ColumnsOn(int line) const;
    std::optional<TRect> SearchFrom(TPoint point);
    TSpan StoredCharacters(const TRect& match) const;

    TCustomRizoEditSource& source_;
    TRizoSearchSettings& settings_;
    TSelection scope_;
    bool reduced_;
    TPoint place_;
    bool started_;
    // Where the scope now ends on the line last changed: no text is to slip into a column block, or out of it.
    TPoint movedEnd_ = kNoPoint;
};

// The range of a match whose column counts from 1, as the searches give it.
constexpr TRect MatchRange(TPoint pos, int length)
{
    const int start = std::max(pos.X - 1, 0);
    return {start, pos.Y, start + length, pos.Y};
}

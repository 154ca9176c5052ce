// The editor's text model on C text: loading, highlighting, typing and memory.
#include "bench/Bench.h"
#include "editor/base/Numbers.h"
#include "editor/syntax/ZidezaParser.h"
#include "editor/text/EditSource.h"
#include "tests/support/CRules.h"
#include "tests/support/CText.h"

#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr int kManyLines = 100'000;

struct TCSource
{
    TCSource()
    {
        Parser.GetRules().SetText(CRules());
        Source.SetParser(&Parser);
    }

    explicit TCSource(int lineCount) : TCSource{} { Source.GetStrings().SetText(MakeCText(lineCount)); }

    TRizoZidezaParser Parser{nullptr};
    TRizoEditSource Source{nullptr};
};

double LoadingRatio()
{
    const AnsiString text = MakeCText(kManyLines);
    const auto load = [&] {
        TCSource c;
        TMemoryStream stream{text};
        return Seconds([&] { c.Source.LoadFromStream(stream); });
    };
    const auto split = [&] {
        std::vector<AnsiString> lines;
        return Seconds([&] {
            for (std::size_t start = 0, end = 0; (end = text.find('\r', start)) != AnsiString::npos; start = end + 2)
                lines.emplace_back(text, start, end - start);
        });
    };
    return BestRatio(load, split);
}

// The work is linear: a line takes as long at the end of either text as at its start. Only the smaller text is still
// in the cache from its loading when it is highlighted, which puts the ratio some 4% above 10, and so within a tenth
// of its limit; and a short run escapes a busy machine far more often than a long one. Both sides therefore highlight
// as many lines in all, one text after the other, and are timed in pieces of one size. Each piece counts with the best
// time that it has had so far.
class THighlightingTime
{
public:
    explicit THighlightingTime(int lineCount) : lineCount_{lineCount} {}

    // The time for one text.
    double operator()()
    {
        const int textCount = kManyLines / lineCount_;
        auto best = bestTimes_.begin();
        for (int text = 0; text < textCount; ++text) {
            TCSource c{lineCount_};
            for (int end = kPieceLines; end <= lineCount_; end += kPieceLines, ++best)
                *best = std::min(*best, Seconds([&] { c.Source.ParseToString(end - 1); }));
        }
        return std::accumulate(bestTimes_.begin(), bestTimes_.end(), 0.0) / textCount;
    }

private:
    static constexpr int kPieceLines = 100;

    int lineCount_;
    std::vector<double> bestTimes_ = std::vector(kManyLines / kPieceLines, std::numeric_limits<double>::max());
};

// Each character is followed by the parsing that an editor asks for before it paints.
double TypingTime(TRizoEditSource& source)
{
    constexpr int kTypedLines = 200;
    constexpr int kScreenLines = 50;
    const int middle = source.GetStrings().GetCount() / 2;
    source.ParseToString(MaxInt);
    const double seconds = Seconds([&] {
        for (int line = middle; line < middle + kTypedLines; ++line) {
            source.JumpTo(0, line);
            source.InsertString("x");
            source.ParseToString(line + kScreenLines);
        }
    });
    while (source.UndoAvailable())
        source.Undo();
    return seconds;
}

double TypingRatio()
{
    TCSource large{kManyLines};
    TCSource small{1'000};
    return BestRatio([&] { return TypingTime(large.Source); }, [&] { return TypingTime(small.Source); });
}

// With the heap's own overhead for each block.
double HeapBytesInUse()
{
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    double bytes = 0;
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
            bytes += entry.cbData + entry.cbOverhead;
    }
    return bytes;
}

double MemoryRatio()
{
    const AnsiString text = MakeCText(kManyLines);
    const int characters = Length(text) - kManyLines * Length(kLineBreak);
    TCSource c;
    const double before = HeapBytesInUse();
    c.Source.GetStrings().SetText(text);
    c.Source.ParseToString(MaxInt);
    return (HeapBytesInUse() - before) / (4.0 * characters + 128.0 * kManyLines);
}

const Figure kLoading{"text: loading 100,000 lines / splitting them", 4, LoadingRatio};
const Figure kHighlighting{"text: highlighting 100,000 lines / 10,000", 11,
                           [] { return BestRatio(THighlightingTime{kManyLines}, THighlightingTime{10'000}); }};
const Figure kTyping{"text: inserting a character in 100,000 lines / in 1,000", 2, TypingRatio};
const Figure kMemory{"text: highlighted store / (4 bytes per character + 128 per line)", 1, MemoryRatio};

} // namespace

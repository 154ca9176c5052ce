// The editor's text model on C text: loading, highlighting, typing and memory.
#include "bench/Bench.h"
#include "editor/base/Numbers.h"
#include "editor/syntax/ZidezaParser.h"
#include "editor/text/EditSource.h"
#include "tests/support/CRules.h"
#include "tests/support/CText.h"

#include <windows.h>

#include <malloc.h>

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

double HighlightingTime(int lineCount)
{
    TCSource c{lineCount};
    return Seconds([&] { c.Source.ParseToString(MaxInt); });
}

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
const Figure kHighlighting{
    "text: highlighting 100,000 lines / 10,000", 11,
    [] { return BestRatio([] { return HighlightingTime(kManyLines); }, [] { return HighlightingTime(10'000); }); }};
const Figure kTyping{"text: inserting a character in 100,000 lines / in 1,000", 2, TypingRatio};
const Figure kMemory{"text: highlighted store / (4 bytes per character + 128 per line)", 1, MemoryRatio};

} // namespace

#include "editor/text/SearchSettings.h"

#include "tests/support/FileContents.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Files.h"

#include <doctest/doctest.h>

#include <unistd.h>

#include <cstdio>

using Rizosettings::SettingsFileName;

namespace {

// Points the settings at a file that is not there yet. Afterwards they have none, so nothing is written at exit.
struct TScratchSettingsFile
{
    TScratchSettingsFile() { SettingsFileName = Format("%s/travoscope-settings-%d.txt", P_tmpdir, getpid()); }
    ~TScratchSettingsFile() { std::remove(std::exchange(SettingsFileName, "").c_str()); }
};

// Where successive searches end up, each going on from the place of the last.
AnsiString Matches(TRizoSearchSettings& settings, int count)
{
    TStringList lines;
    lines.SetText("ab Ab\n\nxab");
    AnsiString matches;
    TPoint pos{9, 9};
    settings.FirstSearch = true;
    for (int len = 0; count-- > 0 && settings.Search(lines, pos, len, TCharSet{" "});) {
        matches += Format("%d,%d+%d ", pos.X, pos.Y, len);
        pos.X += settings.Direction == srForward ? len : -1;
    }
    return matches;
}

} // namespace

TEST_CASE_FIXTURE(TScratchSettingsFile, "search settings come back from their line, and other lines are kept")
{
    const TRizoSearchOptions changed{"a=\r\nя",      "b",          false, true, true, true, srBackward,
                                     scSelectedText, sgFromCursor, false, true, true, true, -7};
    {
        const TRizoSearchSettings first;
        CHECK(LoadFile(SettingsFileName).empty());
    }
    SaveFile(SettingsFileName, "A=1\r\nSearchSettings=\r\nB=2\r\n");
    {
        TRizoSearchSettings second;
        CHECK(static_cast<TRizoSearchOptions&>(second) == TRizoSearchOptions{});
        second.Assign(TRizoSearchSettings{changed});
    }
    const AnsiString file = LoadFile(SettingsFileName);
    CHECK(file.starts_with("A=1\r\nSearchSettings="));
    CHECK(file.ends_with("\r\nB=2\r\n"));
    CHECK(SplitLines(file)[1].find_last_not_of("0123456789ABCDEF") == SplitLines(file)[1].find('='));
    CHECK(static_cast<const TRizoSearchOptions&>(TRizoSearchSettings{}) == changed);
}

TEST_CASE_FIXTURE(TScratchSettingsFile, "a damaged line raises its error once, and then the defaults serve")
{
    SaveFile(SettingsFileName, "SearchSettings=no hexadecimal\r\n");
    CHECK_THROWS_AS(Rizosettings::SearchSettings(), EStreamError);
    CHECK(Rizosettings::SearchSettings().PromptOnReplace);
}

TEST_CASE_FIXTURE(TScratchSettingsFile, "a save that fails is reported to who asks for it, but not from a destructor")
{
    SettingsFileName += "/no such directory/settings.txt";
    const TRizoSearchSettings settings;
    CHECK_THROWS_AS(settings.SaveSettings(), EStreamError);
}

TEST_CASE_FIXTURE(TScratchSettingsFile, "a search follows the options and never stays on an empty match")
{
    TRizoSearchSettings settings{{.TextToFind = "ab"}};
    CHECK(Matches(settings, 9) == "1,0+2 4,0+2 2,2+2 ");
    settings.Direction = srBackward;
    settings.WholeWordsOnly = true;
    CHECK(Matches(settings, 9) == "4,0+2 1,0+2 ");

    TRizoSearchSettings expression{{.TextToFind = "[Ax]a|b", .CaseSensitive = true, .RegularExpr = true}};
    CHECK(Matches(expression, 9) == "4,0+2 1,2+3 ");
    expression.TextToFind = "$";
    CHECK(Matches(expression, 9) == "6,0+0 1,1+0 4,2+0 ");
    expression.TextToFind = "z*";
    CHECK(Matches(expression, 3) == "1,0+0 2,0+0 3,0+0 ");

    const ValueGuard host{Rizosettings::OnGetGlobalFindRoutine, [](const TRizoSearchSettings&, TRizoMatcher& matcher) {
                              matcher = [](std::string_view line, int&, bool, int&) { return line == "xab"; };
                          }};
    CHECK(Matches(expression, 1) == "1,2+2 ");
}

TEST_CASE_FIXTURE(TScratchSettingsFile, "an expression that matches nothing is found once at every place")
{
    TRizoSearchSettings expression{{.TextToFind = "z*", .RegularExpr = true}};
    CHECK(Matches(expression, 99) == "1,0+0 2,0+0 3,0+0 4,0+0 5,0+0 6,0+0 1,1+0 1,2+0 2,2+0 3,2+0 4,2+0 ");
    expression.TextToFind = "b*";
    CHECK(Matches(expression, 99) == "1,0+0 2,0+1 4,0+0 5,0+1 1,1+0 1,2+0 2,2+0 3,2+1 ");
    expression.Direction = srBackward;
    CHECK(Matches(expression, 99) == "4,2+0 3,2+1 2,2+0 1,2+0 1,1+0 6,0+0 5,0+1 4,0+0 3,0+0 2,0+1 1,0+0 ");

    // Also when called again with the very place that it gave.
    TStringList lines;
    lines.SetText("ab\n\ncd");
    for (const auto& [mask, places] : {std::pair{"^", "1,2 1,1 1,0 "}, {"$", "3,2 1,1 3,0 "}}) {
        expression.TextToFind = mask;
        expression.FirstSearch = true;
        AnsiString found;
        TPoint pos;
        for (int len = 0, round = 0; round < 9 && expression.Search(lines, pos, len, TCharSet{}); ++round)
            found += Format("%d,%d ", pos.X, pos.Y);
        CHECK(found == AnsiString{places});
    }
}

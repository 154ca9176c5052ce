#include "editor/base/Numbers.h"
#include "tests/editor/text/native/Document.h"
#include "tests/support/FileContents.h"
#include "toolkit/core/ComponentStream.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <memory>

TEST_CASE("each editor hears once of an update, even if one before it replies with another")
{
    TDocument document{"a\nb|c\nd"};
    TListener first{document};
    const TListener second{document};
    first.Reply = [&](TNotifyRecord* record) {
        if (record == nullptr && first.Changes.size() == 1)
            document.SetReadOnly(true);
    };
    {
        const SourceUpdate update{document, oprBreak};
        document.BreakString();
        document.JumpTo(0, 2);
    }
    REQUIRE(second.Changes.size() == 2);
    CHECK(second.Changes[0].States == TRizoEditSourceStates{csReadOnlyChanged});
    CHECK(second.Changes[1].States == TRizoEditSourceStates{csEdit, csCountChanged, csPositionChanged});
    CHECK(second.Changes[1].Lines == TIndexRange{1, MaxInt});
    CHECK(second.Changes[1].OldPosition == TPoint{1, 1});
}

TEST_CASE("an editor may redirect a move beyond the end of a line, and may outlive the source")
{
    auto document = std::make_unique<TDocument>("a|\nb");
    TListener editor{*document};
    editor.Reply = [](TNotifyRecord* record) {
        if (record != nullptr && record->Operation == oprNavigate)
            record->Pos = {-5, 5};
    };
    document->MoveRight();
    CHECK(document->Show() == "a\n|b");
    document.reset();
    CHECK(editor.Source == nullptr);
    CHECK(Rizoeditsource::EditSourceList().empty());
}

TEST_CASE("folding keeps caret and history, and a jump opens the folds around its target")
{
    TDocument document{"|A\nB\nc\nd", kDefaultSourceOptions | TRizoSourceOptions{srAllowHiddenLines}};
    document.Type("x");
    const TListener editor{document};
    TRizoStrings& lines = document.GetStrings();
    {
        const UpdateGuard update{lines};
        for (int i = 1; i <= 3; ++i) {
            lines.GetItem(i)->Level = i == 2 ? 2 : 1;
            lines.SetVisible(i, false);
        }
        lines.SetCollapsed(1, true);
        lines.SetCollapsed(0, true);
    }
    CHECK(editor.Changes.back().States == TRizoEditSourceStates{csVisibleChanged, csEdit});
    CHECK(document.UndoAvailable());
    CHECK(lines.GetVisibleCount() == 1);
    document.JumpToLine(3);
    CHECK(lines.GetVisibleCount() == 4);
}

TEST_CASE("of tab characters and smart tabs the newer option wins, and kept tabs are read as blanks")
{
    TDocument document{"|", {srSmartTab}};
    document.SetOptions({srSmartTab, srUseTab});
    CHECK(document.GetOptions() == TRizoSourceOptions{srUseTab});
    document.SetTabStops("4");
    document.GetStrings().Add("a\tb");
    CHECK(document.GetStrings().GetStr(0) == "a\tb");
    CHECK(document.GetStrings().Get(0) == "a   b");
    document.SetOptions({srSmartTab, srUseTab});
    CHECK(document.GetOptions() == TRizoSourceOptions{srSmartTab});
}

TEST_CASE("the published properties survive a stream")
{
    TRizoEditSource source{nullptr};
    source.SetOptions({srAutoCorrect, srUseTab});
    source.SetTabStops("3,5");
    source.SetReadOnly(true);
    source.GetStrings().SetText("a\n\nb");
    TMemoryStream stream;
    WriteComponentStream(stream, source);
    stream.SetPosition(0);

    TRizoEditSource copy{nullptr};
    ReadComponentStream(stream, copy);
    CHECK(copy.GetOptions() == source.GetOptions());
    CHECK(copy.GetTabStops() == "3,5");
    CHECK(copy.GetReadOnly());
    CHECK(copy.GetStrings().GetText() == "a\r\n\r\nb\r\n");
}

TEST_CASE("a load or a save that fails leaves text and file as they were")
{
    struct TFailingSave : TDocument
    {
        void SaveToStream(TStream& stream) const override
        {
            stream.WriteText("half");
            throw EStreamError{"disk full"};
        }
    } document;
    const AnsiString name = "EditSourceTest.txt";
    const ScopeExit cleanUp{[&] { std::remove(name.c_str()); }};
    TDocument{"|old"}.SaveToFile(name);

    document.LoadFromFile(name);
    document.Type("x");
    CHECK_THROWS_AS(document.SaveToFile(name), EStreamError);
    CHECK_THROWS_AS(document.LoadFromFile("missing.txt"), EStreamError);
    CHECK(LoadFile(name) == "old\r\n");
    CHECK(document.Show() == "x|old");
    CHECK(document.FileName == name);
    CHECK(document.Modified);
}

TEST_CASE("the word at a point")
{
    const TDocument document{"|  ab   cd\1ef"};
    const struct
    {
        int X;
        TRizoWordSelType Type;
        TWordRange Word;
    } cases[] = {{0, wsWord, {3, 5}},         {3, wsWord, {3, 5}},       {5, wsWord, {3, 5}},
                 {2, wsWordAndSpace, {3, 6}}, {2, wsToNextWord, {3, 8}}, {7, wsWordAndSpace, {8, 10}},
                 {MaxInt, wsWord, {11, 13}}};
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        CHECK(document.GetWord({test.X, 0}, test.Type) == test.Word);
    }
    CHECK(document.GetWord({0, 1}).IsEmpty());
    CHECK(document.GetTextAt({5, 0}, false) == "ab");
    CHECK(document.GetTextAt({5, 0}, true).empty());
}

TEST_CASE("brackets find their mates across lines")
{
    const TDocument document{"|(a(b)\n\n[c(d))("};
    TPoint point{0, 0};
    CHECK(document.FindCloseBracket('(', point));
    CHECK(point == TPoint{5, 2});
    CHECK(document.FindOpenBracket(')', point));
    CHECK(point == TPoint{0, 0});
    point = {0, 2};
    CHECK_FALSE(document.FindCloseBracket('[', point));
    CHECK_FALSE(document.FindCloseBracket('c', point));
}

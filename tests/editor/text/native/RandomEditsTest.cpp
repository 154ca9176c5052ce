#include "SourceSamples.h"
#include "editor/base/Numbers.h"
#include "editor/base/StringUtils.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/text/native/Document.h"
#include "tests/support/CRules.h"

#include <doctest/doctest.h>

#include <random>

namespace {

constexpr std::string_view kFirstText = "|int a; /* b \n\tc */ \"d\"\t\n\n  // www.e.f\n#if\tg  \n    return 1;";
// What decides where blanks and tabs go, and what the history keeps of them; every combination of these starts a run.
constexpr TRizoSourceOption kBlankOptions[] = {srAutoIndent,   srBackUnindents, srUseTab,           srCursorThroughTabs,
                                               srAlwaysOnTabs, srOptimalFill,   srSmartTab,         srBeyondEol,
                                               srBeyondEof,    srGroupUndo,     srLeaveTrailSpaces, srUndoOnlyChanges};
constexpr int kCombinations = 1 << std::size(kBlankOptions);

constexpr std::string_view kPieces[] = {"/*", "*/", "//", "\"", " ", "   ", "\t", "a\tb ", "int", "#", "x@y.z", "1.5"};

class TRandomEditor
{
public:
    explicit TRandomEditor(int seed) : random_{static_cast<unsigned>(seed)} {}

    // Token words written over a parser's would differ from a parse from scratch.
    bool WritesTokens = true;

    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    std::string_view Piece() { return kPieces[Below(std::size(kPieces))]; }

    TRizoSourceOptions Options()
    {
        return TRizoSourceOptions::FromBits(Below(1 << srAutoCorrect)) | TRizoSourceOptions{srAllowUndo};
    }

    // The others at random.
    TRizoSourceOptions Options(int combination)
    {
        TRizoSourceOptions options = Options();
        for (std::size_t bit = 0; bit < std::size(kBlankOptions); ++bit)
            options.Set(kBlankOptions[bit], (combination >> bit & 1) != 0);
        return options;
    }

    void Edit(TDocument& document)
    {
        switch (Below(18)) {
        case 0: document.JumpTo(Below(16), Below(document.GetStrings().GetCount() + 2)); break;
        case 1: document.Navigate(Below(7) - 3, Below(3) - 1); break;
        case 2: document.JumpToChar(MaxInt); break;
        case 3: document.InsertString(Piece()); break;
        case 4: document.Type(Piece()); break;
        case 5: document.DeleteString(Below(6)); break;
        case 6: document.DeleteLeft(); break;
        case 7: document.BreakString(); break;
        case 8: document.JumpToChar(MaxInt), document.JoinStrings(); break;
        case 9: document.AddString(Below(8), Piece()); break;
        case 10: document.AutoIndentLine(true, Below(12)); break;
        case 11: document.SetTabStops(IntToStr(1 + Below(8))); break;
        case 12: Below(3) == 0 ? document.Redo() : document.Undo(); break;
        case 13: EditTwiceWithin<UndoLock>(document); break;
        case 15: Fold(document.GetStrings()); break;
        case 16: ChangeOptions(document); break;
        case 14:
            if (WritesTokens)
                document.UpdateStringData(document.GetCurrentPosition(), TTokenString(1 + Below(3), Below(4)));
            break;
        default: EditTwiceWithin<SourceUpdate>(document, oprOther);
        }
    }

    // Records name their places by stored characters, so the options that steer caret and tabs may change under them.
    void ChangeOptions(TDocument& document)
    {
        const TRizoSourceOptions history{srAllowUndo, srUndoOnlyChanges};
        document.SetOptions((Options() - history) | (document.GetOptions() & history));
    }

    // Folding is no edit: it must leave text and history alone.
    void Fold(TRizoStrings& lines)
    {
        const int line = Below(lines.GetCount() + 1);
        if (Below(2) == 0)
            lines.SetVisible(line, Below(2) == 0);
        else
            lines.SetExpandedOrCollapsed(line, Below(2) == 0, Below(2) == 0);
    }

private:
    template <class Bracket, class... Args>
    void EditTwiceWithin(TDocument& document, Args... args)
    {
        const Bracket bracket{document, args...};
        Edit(document);
        Edit(document);
    }

    std::mt19937 random_;
};

// The text as it is stored, each character followed by the digit of its token word, or "-" for none.
AnsiString Essence(const TDocument& document)
{
    const TRizoStrings& lines = document.GetStrings();
    AnsiString text;
    for (int i = 0; i < lines.GetCount(); ++i) {
        const AnsiString& line = lines.GetStr(i);
        for (int pos = 1; pos <= Length(line); ++pos) {
            const TTokenWord token = lines.GetData(i, pos);
            text.append({line[pos - 1], token == kNoToken ? '-' : static_cast<char>('0' + token)});
        }
        text += '\n';
    }
    return text;
}

// The token word of each character; no token string at all is as good as one of kNoToken.
TTokenString TokensOf(const TRizoStrings& lines, int index)
{
    TTokenString tokens;
    for (int pos = 1; pos <= Length(lines.GetStr(index)); ++pos)
        tokens.push_back(lines.GetData(index, pos));
    return tokens;
}

// Undoing all gives the first text back exactly, and redoing all the last, twice over.
void EditAndReplay(TRandomEditor& editor, TDocument& document)
{
    const AnsiString first = Essence(document);
    for (int step = 0; step < 40; ++step)
        editor.Edit(document);
    document.InsertString("!"); // leaves nothing to redo
    const AnsiString last = Essence(document);
    const TPoint lastCaret = document.GetCurrentPosition();

    for (int round = 0; round < 2; ++round) {
        while (document.UndoAvailable())
            document.Undo();
        REQUIRE(Essence(document) == first);
        while (document.RedoAvailable())
            document.Redo();
        REQUIRE(Essence(document) == last);
        REQUIRE(document.GetCurrentPosition() == lastCaret);
    }
}

} // namespace

TEST_CASE("any run of edits, undone, gives the first text back, and redone the last")
{
    for (int seed = 0; seed < kCombinations; ++seed) {
        CAPTURE(seed);
        TRandomEditor editor{seed};
        TDocument document{AnsiString{kFirstText}, editor.Options(seed)};
        EditAndReplay(editor, document);
    }
}

TEST_CASE("the same holds on the sources of other programs")
{
    for (const TSourceSample& sample : kSourceSamples) {
        for (int seed = 0; seed < 200; ++seed) {
            CAPTURE(sample.Name);
            CAPTURE(seed);
            TRandomEditor editor{seed};
            TDocument document{"|" + AnsiString{sample.Text}, editor.Options(editor.Below(kCombinations))};
            EditAndReplay(editor, document);
        }
    }
}

TEST_CASE("lazy highlighting after any run of edits equals highlighting from scratch")
{
    TRizoZidezaParser parser{nullptr};
    parser.GetRules().SetText(CRules());
    for (int seed = 0; seed < 200; ++seed) {
        CAPTURE(seed);
        TRandomEditor editor{seed};
        editor.WritesTokens = false;
        TDocument document{AnsiString{kFirstText}, editor.Options()};
        document.SetParser(&parser);
        TRizoStrings& lines = document.GetStrings();
        for (int step = 0; step < 60; ++step) {
            const int line = editor.Below(lines.GetCount() + 1);
            switch (editor.Below(27)) {
            case 0: lines.Put(line, editor.Piece()); break;
            case 1: lines.Insert(line, editor.Piece()); break;
            case 2: lines.Delete(line); break;
            case 3: lines.Exchange(0, line); break;
            case 4: document.SetOptions(editor.Options()); break;
            case 5: document.ParseString(line, false); break;
            case 6: editor.Fold(lines); break;
            case 7: document.SetParser(document.GetParser() != nullptr ? nullptr : &parser); break;
            case 8: {
                const BlockUpdate block{document};
                editor.Edit(document);
                lines.Put(line, editor.Piece());
                break;
            }
            default: editor.Edit(document);
            }

            const int lastShown = editor.Below(lines.GetCount() + 1) - 1;
            document.ParseToString(lastShown);
            // Without a parser, links and spelling alone decide whether lines get token words.
            TDocument scratch{"|", (document.GetOptions() & TRizoSourceOptions{srHighlightUrls, srLiveSpell}) |
                                       TRizoSourceOptions{srUseTab}};
            for (int i = 0; i <= lastShown; ++i)
                scratch.GetStrings().Add(lines.GetStr(i));
            scratch.SetParser(document.GetParser());
            scratch.ParseToString(lastShown);
            for (int i = 0; i <= lastShown; ++i)
                REQUIRE(TokensOf(lines, i) == TokensOf(scratch.GetStrings(), i));
        }
    }
}

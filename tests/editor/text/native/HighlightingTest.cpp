#include "editor/base/Numbers.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/text/native/Document.h"

#include <doctest/doctest.h>

#include <memory>

namespace {

constexpr std::string_view kRules = R"(
Delimiters=;
State=code
State=comment
Token=tnone
Token=tcomment
Token=turl
code /\* comment tcomment
comment . comment tcomment
comment \*/ code tcomment
comment ;$ code tcomment
)";

struct TCountingParser : TRizoZidezaParser
{
    TCountingParser() : TRizoZidezaParser{nullptr} { GetRules().SetText(kRules); }

    int ParseString(int& state, std::string_view line, int& pos) override
    {
        if (pos == 1)
            ParsedLines.push_back(LineIndex);
        return TRizoZidezaParser::ParseString(state, line, pos);
    }

    std::vector<int> ParsedLines;
};

// A digit for each token, "~" for a misspelt character and "-" for one without a token.
AnsiString TokensOf(TDocument& document, int line)
{
    document.ParseToString(line);
    AnsiString shown;
    for (const TTokenWord token : document.GetStrings().GetStrData(line))
        shown += token == kNoToken ? '-' : token >= kMisspeltOffset ? '~' : static_cast<char>('0' + token);
    return shown;
}

} // namespace

TEST_CASE("only the lines that are asked for and affected are parsed")
{
    TCountingParser parser;
    TDocument document{"a\n|b\n\nc */\nd\ne"};
    const TListener editor{document};
    document.SetParser(&parser);
    document.ParseToString(4);
    CHECK(std::exchange(parser.ParsedLines, {}) == std::vector{0, 1, 3, 4});

    document.Type("/");
    CHECK(editor.Changes.back().Lines == TIndexRange{1, 1});
    document.Type("*");
    CHECK(editor.Changes.back().Lines == TIndexRange{1, MaxInt});
    document.ParseToString(4);
    CHECK(std::exchange(parser.ParsedLines, {}) == std::vector{1, 1, 3});
    CHECK(TokensOf(document, 3) == "1111");

    document.BreakString();
    document.ParseToString(5);
    CHECK(parser.ParsedLines == std::vector{1, 2});
}

TEST_CASE("the lines below are reported when a stored or a trimmed line ends in another state")
{
    TCountingParser parser;
    TDocument document{"|a\nb"};
    document.SetParser(&parser);
    const TListener editor{document};
    CHECK(TokensOf(document, 1) == "0");

    document.GetStrings().Put(0, "/*; ");
    CHECK(editor.Changes.back().Lines == TIndexRange{0, MaxInt});
    CHECK(TokensOf(document, 1) == "1");

    document.JumpToLine(1);
    CHECK(editor.Changes.back().Lines == TIndexRange{0, MaxInt});
    CHECK(TokensOf(document, 1) == "0");
}

TEST_CASE("links are marked with and without a parser, which may go first")
{
    auto parser = std::make_unique<TCountingParser>();
    TDocument document{"|/* WWW.a b@c.d e@f"};
    document.SetParser(parser.get());
    CHECK(document.IsDelimiter(";", 1));
    CHECK(TokensOf(document, 0) == "111222221222221111");

    parser.reset();
    CHECK(document.GetParser() == nullptr);
    CHECK_FALSE(document.IsDelimiter(";", 1));
    CHECK(TokensOf(document, 0) == "---88888-88888----");

    // What the history kept of a link would come back as one after highlighting has ended.
    document.JumpTo(3, 0);
    document.DeleteString(5);
    document.SetOptions(kDefaultSourceOptions - TRizoSourceOptions{srHighlightUrls});
    CHECK(TokensOf(document, 0).empty());
    document.Undo();
    CHECK(document.Show() == "/* |WWW.a b@c.d e@f");
    CHECK(TokensOf(document, 0).find_first_not_of('-') == AnsiString::npos);
}

TEST_CASE("words are checked in the chosen styles, but not while they are being typed")
{
    TCountingParser parser;
    TDocument document{"no /* ok,no |", {srLiveSpell, srBeyondEol}};
    document.OnWordSpell = [](TObject*, const AnsiString& word, bool& correct) { correct = word == "ok"; };
    document.SetParser(&parser);
    document.Type("n");
    CHECK(TokensOf(document, 0) == "000111111~~11");
    document.UpdateSpelling(0);
    CHECK(TokensOf(document, 0) == "000111111~~1~");
    document.GetSpellTokens().SetText("tnone");
    CHECK(TokensOf(document, 0) == "~~01111111111");
}

#include "editor/syntax/SourceParser.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/support/CRules.h"
#include "tests/support/Damage.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

namespace {

constexpr std::string_view kDeclarations = "State=a\nState= b , casesensitive\nState=idle\n"
                                           "Token=t0\nToken=t1\nToken=t2\nToken=t3\n";

// A digit under each character: its token's number in hexadecimal, or "-" for none. The state runs on over the lines.
AnsiString Highlight(TRizoParser& parser, std::string_view text, int state = 0)
{
    AnsiString marks;
    for (const std::string_view line : SplitLines(text)) {
        for (int pos = 1; pos <= Length(line);) {
            const int start = pos;
            const int token = parser.ParseString(state, line, pos);
            REQUIRE((pos > start && pos <= Length(line) + 1 && token < parser.GetStyleCount()));
            marks.append(pos - start, token < 0 ? '-' : IntToHex(token, 1).back());
        }
        marks += '\n';
    }
    return marks.substr(0, marks.size() - 1);
}

} // namespace

TEST_CASE("C is cut into its tokens, and states carry over line ends")
{
    const std::pair<const char*, const char*> cases[] = {
        {"int Int integer;", //
         "6669333933333330"},
        {"x=12+1.5e-3*0XFF", //
         "3044055555504444"},
        {"a/* b\n\n c **/ if", //
         "32222\n\n222222966"},
        {"f(\"\\\"//\") //\nif", //
         "301111110922\n66"},
        {"#if x\n'a\nif", //
         "AAAAA\n11\n66"},
    };
    TRizoParser parser{nullptr};
    parser.GetRules().SetText(CRules());
    for (const auto& test : cases)
        CHECK(Highlight(parser, test.first) == test.second);
    CHECK(parser.GetDelimiters() == ";.,:'\"{}[]()?!@#$%^&*-+=|\\/");
    CHECK(parser.GetStyleByName("TURL") == 8);
}

TEST_CASE("rules take precedence in a fixed order")
{
    const struct
    {
        const char* Rules;
        const char* Text;
        const char* Marks;
    } cases[] = {
        {"a 'do' a t1\na 'DO' a t2", "Do dot", "220000"},                        // the later word, in any case, whole
        {"a [a-z]+ a t1\na x a t2", "xa", "21"},                                 // the later expression
        {"a 'x' a t1\na x a t2", "x", "1"},                                      // words before expressions
        {"a x a t1\na !y a t2", "xzy", "120"},                                   // a negation last of all
        {"a 'end' a t1\na 'end if' a t2", "end if end iffy", "222222011100000"}, // the longest whole phrase
        {"a x b t1\nb 'y' b t2", "xy.Y", "1200"},                                // case counts in the second state
        {"a x a t1\na $ b t2\nb x b t3", "xx\nx", "12\n3"}, // the line's end overrules its last token
        {"a ^x a t1\na = a t2", "xx=", "102"},
        {"a x idle t1", "xab\nc", "1--\n-"},
        {"a . a t1\n//a x a t2\na x c t2\na x a t9\na x a\na '' a t2\na 'x a t2", "x", "1"},
    };
    for (const auto& test : cases) {
        TRizoParser parser{nullptr};
        parser.GetRules().SetText(Format("%s%s", kDeclarations, test.Rules));
        CHECK_MESSAGE(Highlight(parser, test.Text) == test.Marks, AnsiString{test.Rules});
    }
}

TEST_CASE("a bad expression raises its error and leaves the former rules in force")
{
    TRizoParser parser{nullptr};
    parser.GetRules().SetText(Format("%sa x a t1", kDeclarations));
    CHECK_THROWS_WITH(parser.GetRules().SetText("Delimiters=;\nState=s\nToken=t\ns [x s t"),
                      "[x is invalid mask at (2)");
    CHECK(Highlight(parser, "x") == "1");
    CHECK(parser.GetDelimiters().empty());
}

TEST_CASE("a source is read as one stream of tokens that can be looked ahead in")
{
    TRizoSourceParser parser{nullptr};
    CHECK_THROWS_WITH(parser.Reset(), "Strings can't be nil");

    TStringList lines;
    lines.SetText("\nif/*\n\nx");
    parser.GetRules().SetText(CRules());
    parser.Strings = &lines;
    parser.Reset();
    AnsiString read;
    for (AnsiString next; !parser.EndOfSource();) {
        const int peeked = parser.PeekToken(next);
        read += Format("%s>", parser.TokenString());
        CHECK(parser.NextToken() == peeked);
        CHECK(parser.TokenString() == next);
        read += Format("%d ", peeked);
    }
    CHECK(read == ">6 if>2 /*>2 x>-1 ");
    CHECK(parser.NextToken() == TRizoParser::kNoToken);
}

TEST_CASE("a damaged rule text is refused, or lexes any line to its end")
{
    constexpr std::string_view kText =
        "#if A\nint f(char c) { /* 1.5e3\n*/ return c == '\\'' ? \"a\\\"\" : 0X1F; } // я";
    const AnsiString good = CRules();
    std::mt19937 random{2};
    TRizoZidezaParser parser{nullptr};
    for (int round = 0; round < 400; ++round) {
        try {
            parser.GetRules().SetText(Damaged(Damaged(good, "'=,$ \n", random), "{}[]*+|!\\#^.", random));
        } catch (const Exception& error) {
            REQUIRE(std::string_view{error.what()}.find("is invalid mask") != std::string_view::npos);
        }
        Highlight(parser, Damaged(kText, "\"'/*\\", random), round % 8 - 1);
    }
}

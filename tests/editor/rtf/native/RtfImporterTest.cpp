#include "editor/rtf/RtfImporter.h"

#include "tests/support/Damage.h"

#include <doctest/doctest.h>

namespace {

constexpr std::string_view kTables = R"({\rtf1{\fonttbl{\f0\fnil\fcharset204{\*\panose 02}Arial;}{\f2000000000 Far;}})"
                                     "\r\n"
                                     R"({\colortbl ;\red1\green2\blue3;})";

// Only what differs from the defaults.
AnsiString Describe(const TCustomRizoZidezaAttributes& format)
{
    AnsiString text;
    for (const TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        text += format.GetStyle().Contains(style) ? Format(" %c", "bius"[style]) : "";
    text += format.GetName() != "Times New Roman" ? Format(" %s/%d", format.GetName(), format.GetCharset()) : "";
    text += format.GetSize() != 10 ? Format(" %dpt", format.GetSize()) : "";
    text += format.GetColor() != clNone ? Format(" #%X", format.GetColor()) : "";
    text += format.GetBkColor() != clNone ? Format(" on#%X", format.GetBkColor()) : "";
    text += format.GetScriptStyle() != ssNormal ? Format(" script%d", format.GetScriptStyle()) : "";
    return text + (format.GetUrl().empty() ? "" : " " + format.GetUrl());
}

// Runs as [text] and their format; paragraphs as <alignment indent number>, "end" marking the end of one.
AnsiString Read(TRizoRtfImporter& importer, std::string_view rtf)
{
    AnsiString pieces;
    importer.OnParseText = [&](TObject*, std::string_view text, auto* format, auto* paragraph, auto*) {
        if (format != nullptr)
            pieces += Format("[%s]%s", text, Describe(*format));
        else
            pieces += Format("<%s%c%d%s>", text.empty() ? "" : "end ", "lrcj"[paragraph->GetAlignment()],
                             paragraph -> GetLeftIndent(), paragraph -> GetNumberString());
    };
    importer.ParseString(rtf);
    return pieces;
}

constexpr std::pair<std::string_view, std::string_view> kDocuments[] = {
    {R"(\b Line : \b0 12 )", "[Line : ] b[12 ]"},
    {R"({\i a{\ul\strike\i0 b\ulnone c}d}e)", "[a] i[b] u s[c] s[d] i[e]"},
    {R"(a\\\{\}\|b|\tab c\endash\rquote\line)", "[a\\{}\\|b][|][\t][c][–][’][\r\n]"},
    {R"(\fs a\fs21 b\fs25 c)", "[a] 72pt[b][c] 12pt"},
    {R"(\cf1 a\cf9 b\cf c)", "[a] #30201[b] #30201[c] #0"},
    {R"(\highlight1 a{\highlight0 b}\sub c\nosupersub d)", "[a] on#30201[b][c] on#30201 script1[d] on#30201"},
    {R"(\f2000000000 a\f-1\f99999999999 b\F0 c)", "[a] Far/0[b] Far/0[c] Arial/204"},
    {R"(\b\super\highlight1{\plain a})", "[a] Arial/204 12pt #0"},
    {R"(\'e4\'e0 caf\'e9s \'f)", "[да][ caf][й][s ]"},
    {R"(\u1071\'dfs\u1103\'ff x\u1103 yz)", "[Я][s][я][ x][я][z]"},
    {R"(\li-1440 a)", "<l-96>[a]"},
    {R"(\qc\li1440 a\par\par\pard b\par)", "<c96>[a]<end c96><end l96>[b]<end l96>"},
    {R"({\pntext\'b7\tab}a\par{\listtext 1.}b)", "<l48·>[a]<end l481.>[b]"},
    {R"({\info{\title T}{\author {A}}}{\*\generator G}\unknown5 a)", "[a]"},
    {R"({\field{\*\fldinst{HYPERLINK "www.a.b"}}{\fldrslt a}}b)", "[a] www.a.b[b]"},
    {R"({\b a{\pict\pngblip{\*\blipuid 1}00}} b)", "[a] b[ b]"},
    {"a\r\n\r\nb}}}{c\\", "[a][b][c]"},
};

} // namespace

TEST_CASE("RTF is delivered as formatted runs and paragraphs")
{
    TRizoRtfImporter importer;
    for (const auto& document : kDocuments)
        CHECK(Read(importer, Format("%s%s", kTables, document.first)) == AnsiString{document.second});
}

TEST_CASE("a document's tables replace those of the one before")
{
    TRizoRtfImporter importer;
    Read(importer, Format("%s{\\pntext", kTables));
    CHECK(Read(importer, R"({\fonttbl One;{Two;}}{\colortbl\red7\green0\blue0;}\f1\cf0 a)") == "[a] Two/0 #7");
}

TEST_CASE("progress is told line by line, and not at all for nothing")
{
    TRizoRtfImporter importer;
    AnsiString progress;
    importer.OnProgress = [&](TObject*, int line, int count) { progress += Format("%d/%d ", line, count); };
    TMemoryStream empty;
    CHECK_FALSE(TRizoRtfImporter::IsValidStream(empty));
    importer.ParseStream(empty);
    TMemoryStream document{"{\\rtf a\nb\\b c\n}"};
    CHECK(TRizoRtfImporter::IsValidStream(document));
    importer.ParseStream(document);
    CHECK(progress == "1/3 2/3 3/3 ");
}

TEST_CASE("damaged or deeply nested RTF is read to its end")
{
    TRizoRtfImporter importer;
    AnsiString good{kTables};
    for (const auto& document : kDocuments)
        good += Format("{%s}\n", document.first);
    good += R"({\pict\wmetafile8\picw2147483647\pich-2147483648 0100}\li2147483647\fi-2147483648 x)";

    std::mt19937 random{3};
    for (int round = 0; round < 1'000; ++round)
        CHECK_NOTHROW(Read(importer, Damaged(Damaged(good, "{}\\", random), "'*-9|; \n", random)));

    constexpr int kDepth = 100'000;
    AnsiString deep;
    for (int i = 0; i < kDepth; ++i)
        deep += "{\\b a";
    int runs = 0;
    Rizortfimport::ImportFromRtfString(deep, [&](auto&&...) { ++runs; });
    CHECK(runs == kDepth);
}

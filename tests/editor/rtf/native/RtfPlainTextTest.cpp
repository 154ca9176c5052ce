// The text that comes out of RTF, character for character: paragraph ends and line breaks as "\r\n", nothing else
// added or taken away. The documents in fixtures/ were written by other programs; the README there says how.
#include "editor/rtf/RtfImporter.h"
#include "toolkit/core/Files.h"

#include <doctest/doctest.h>

#include <vector>

// The build names the folder; a tool that compiles this file alone runs at the top of the tree.
#ifndef RTF_FIXTURES
#define RTF_FIXTURES "tests/editor/rtf/fixtures/"
#endif

namespace {

AnsiString PlainText(std::string_view rtf)
{
    AnsiString text;
    Rizortfimport::ImportFromRtfString(rtf, [&](TObject*, std::string_view piece, auto&&...) { text += piece; });
    return text;
}

// The colour of the word's first letter.
TColor ColorOf(std::string_view rtf, std::string_view word)
{
    AnsiString text;
    std::vector<TColor> colors;
    Rizortfimport::ImportFromRtfString(rtf, [&](TObject*, std::string_view piece, auto* format, auto&&...) {
        text += piece;
        colors.resize(text.size(), format != nullptr ? format->GetColor() : clNone);
    });
    const std::size_t found = text.find(word);
    return found != AnsiString::npos ? colors[found] : clNone;
}

AnsiString Fixture(std::string_view name)
{
    TFileStream file{Format("%s%s", RTF_FIXTURES, name), fmOpenRead};
    return file.ReadToEnd();
}

constexpr std::string_view kFixtures[] = {"pandoc.rtf", "latex2rtf.rtf", "enscript.rtf", "abiword.rtf"};

} // namespace

TEST_CASE("RTF that other programs wrote reads as they meant it")
{
    // Each cell of this writer's tables holds a paragraph and then an empty one.
    CHECK(PlainText(Fixture("pandoc.rtf")) == "Отчёт о процессах\r\n"
                                              "«Ёлочки» и “лапки”: тире — длинное, 1–2 — короткое.\r\n"
                                              "•\tПервый пункт\r\n"
                                              "•\tВторой пункт\r\n"
                                              "1.\tРаз\r\n"
                                              "2.\tДва\r\n"
                                              "\r\n"
                                              "Имя\r\n"
                                              "\tПамять\r\n"
                                              "\t\r\n"
                                              "ёж\r\n"
                                              "\t12 КБ\r\n"
                                              "\t\r\n");
    // The blanks at the ends of lines and cells are in the document.
    CHECK(PlainText(Fixture("latex2rtf.rtf")) == "Процесс «Травоскоп» — монитор; “кавычки” и 1–2.\r\n"
                                                 "Красный и синий текст.\r\n"
                                                 "•\tПервый \r\n"
                                                 "•\tВторой \r\n"
                                                 "1.\tРаз \r\n"
                                                 "2.\tДва \r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 " Имя\tПамять\t\r\n"
                                                 " ёж\t12\t \r\n");
    CHECK(PlainText(Fixture("enscript.rtf")) == "/* Процессы: «ёж» — 1–2 */\r\n"
                                                "int main(void)\r\n"
                                                "{\r\n"
                                                "    return 0; /* “конец” */\r\n"
                                                "}\r\n");
    // The list's marks come with the paragraphs' numbering, not as text.
    CHECK(PlainText(Fixture("abiword.rtf")) == "Процесс «Травоскоп» — монитор; “кавычки” и 1–2.\r\n"
                                               "Красный и жирный текст.\r\n"
                                               "Первый\r\n"
                                               "Второй\r\n"
                                               "Раз\r\n"
                                               "Два\r\n"
                                               "\r\n"
                                               "Имя\tПамять\t\r\n"
                                               "ёж\t12 КБ\t\r\n"
                                               "\r\n"
                                               "\r\n");

    // The writer's \plain undoes the colour that it has just set, and the word processor shows that word black too.
    CHECK(ColorOf(Fixture("latex2rtf.rtf"), "Красный") == clBlack);
    CHECK(ColorOf(Fixture("latex2rtf.rtf"), "синий") == clBlue);
    CHECK(ColorOf(Fixture("abiword.rtf"), "Красный") == clRed);
    CHECK(ColorOf(Fixture("enscript.rtf"), "int") == TColor{0x228B22});
}

TEST_CASE("characters and control words give the text that they stand for")
{
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        // A Unicode character's fallback is as long as the group's \uc says, and a group's end cuts it short.
        {R"(\u1054?\u1090?)", "От"},
        {R"(a\u8212-b)", "a—b"},
        {R"({\uc2\u1054\'3f?a}\u1090 bc)", "Оaтc"},
        {R"(\uc0\u1055 \u1088 x)", "Прx"},
        {R"({\uc3\u1054 a}b)", "Оb"},
        {R"(\uc2147483647\u1054 abc)", "О"},
        {R"(\uc-5\u1054 a)", "Оa"},
        {"\\u1054\r\n?b", "Оb"},
        {R"(\u1054\\\u1090\{x)", "Отx"},
        // Only a blank right behind a word of letters ends it.
        {"a\\line\n    b", "a\r\n    b"},
        {"\\b  a\\b0\r\n b", " a b"},
        {R"(a\~ b\_c\'e9 d)", "a\xA0 b-cй d"},
        {R"(\lquote\rquote\ldblquote\rdblquote\bullet\endash\emdash\enspace\emspace)", "‘’“”•–—  "},
        {R"({\listtext\bullet\tab}a)", "a"},
        {R"({\info{\doccomm made by hand}}{\header\pard page\par}{\footerr\chpgn\par}a)", "a"},
    };
    for (const auto& [rtf, text] : kCases)
        CHECK(PlainText(rtf) == AnsiString{text});
}

TEST_CASE("cut or damaged RTF of other programs is read to its end")
{
    for (const std::string_view name : kFixtures) {
        const AnsiString whole = Fixture(name);
        for (std::size_t length = 0; length < whole.size(); ++length)
            CHECK_NOTHROW(PlainText(std::string_view{whole}.substr(0, length)));
    }
    for (const std::string_view odd : {R"(}}}a{{{\u99999999999 b\uc99999999999\u-99999999999)", R"({\uc1\u1054)",
                                       "\\u\\uc\\'\\'4\\", R"({\info{\*\generator}}}}\par\'zz)"})
        CHECK_NOTHROW(PlainText(odd));
}

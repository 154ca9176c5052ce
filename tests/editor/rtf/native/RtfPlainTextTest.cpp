// The text that comes out of RTF, character for character: paragraph ends and line breaks as "\r\n", nothing else
// added or taken away.
#include "editor/rtf/RtfImporter.h"

#include <doctest/doctest.h>

namespace {

AnsiString PlainText(std::string_view rtf)
{
    AnsiString text;
    Rizortfimport::ImportFromRtfString(rtf, [&](TObject*, std::string_view piece, auto&&...) { text += piece; });
    return text;
}

} // namespace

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

#include "editor/rtf/RtfImporter.h"

#include "editor/base/StringUtils.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kSignature = "{\\rtf";
constexpr std::string_view kHexEscape = "\\'";
constexpr int kPlainFontSize = 12;
constexpr int kUnstatedFontSize = 72;
constexpr int kDefaultFallbackLength = 1;

bool IsHexEscape(int token, std::string_view text)
{
    return token == rtControlWord && text.starts_with(kHexEscape);
}

AnsiString TakeHexEscape(const TRizoRtfParser& parser)
{
    return Rizoutils::HexToString(parser.TokenString().substr(kHexEscape.size()));
}

// A word of letters, not one of the marks that stand alone.
bool IsLetterWord(std::string_view token)
{
    constexpr TCharSet kLetters = TCharSet::Range('A', 'Z') | TCharSet::Range('a', 'z');
    return token.size() > 1 && kLetters.Contains(token[1]);
}

// How many characters of the text make up `count` characters once the escapes are undone; counts down.
int EscapedLength(std::string_view text, int& count)
{
    int length = 0;
    for (; count > 0 && length < Length(text); --count)
        length += text[length] == '\\' && length + 1 < Length(text) ? 2 : 1;
    return length;
}

std::string_view FindCharacter(std::string_view name)
{
    for (const auto& [word, text] : Rizortf::RtfCharacterWords)
        if (SameText(word, name))
            return text;
    return {};
}

} // namespace

bool TRizoRtfImporter::IsValidStream(TStream& stream)
{
    char start[kSignature.size()];
    stream.SetPosition(0);
    const std::size_t size = stream.Read(start, sizeof start);
    stream.SetPosition(0);
    return std::string_view{start, size} == kSignature;
}

void TRizoRtfImporter::ParseStream(TStream& stream)
{
    if (stream.GetSize() == 0)
        return;
    ResetFormats();
    lines_.LoadFromStream(stream);
    parser_.Strings = &lines_;
    parser_.Reset();
    skipText_ = lineEndPending_ = paragraphFormatChanged_ = afterWord_ = false;
    firstParagraph_ = true;
    fallbackLengths_.assign(1, kDefaultFallbackLength);

    int line = 0;
    int previousToken = 0;
    while (parser_.NextToken() != TRizoRtfParser::kNoToken) {
        const int token = parser_.GetToken();
        ProcessToken(previousToken);
        previousToken = token;
        if (std::exchange(line, parser_.GetLine()) != parser_.GetLine())
            DoProgress(line, lines_.GetCount());
    }
    CheckNewLine();
    DoProgress(lines_.GetCount(), lines_.GetCount());
}

void TRizoRtfImporter::ProcessToken(int previousToken)
{
    const bool afterWord = std::exchange(afterWord_, false) && wordLine_ == parser_.GetLine();
    switch (parser_.GetToken()) {
    case rtGroupOpen: fallbackLengths_.push_back(fallbackLengths_.back()); return Push(TRizoRtfRecord::kAnyLevel);
    case rtGroupClose:
        skipText_ = false;
        if (fallbackLengths_.size() > 1)
            fallbackLengths_.pop_back();
        return Pop(TRizoRtfRecord::kAnyLevel);
    case rtText: return WriteStringEx(RemoveSlash(parser_.TokenString(), afterWord));
    default: {
        const AnsiString token{parser_.TokenString()}; // a copy, as the parser moves on
        afterWord_ = IsLetterWord(token);
        wordLine_ = parser_.GetLine();
        return ProcessResWord(token, previousToken);
    }
    }
}

void TRizoRtfImporter::CheckNewLine()
{
    if (std::exchange(lineEndPending_, false))
        DoParseText(kLineBreak, nullptr, &paragraph_, nullptr);
    else if (std::exchange(firstParagraph_, false) && paragraphFormatChanged_)
        DoParseText({}, nullptr, &paragraph_, nullptr);
}

void TRizoRtfImporter::ProcessResWord(std::string_view token, int previousToken)
{
    if (token == kOptionalGroupMark)
        return SkipGroup();
    if (token.starts_with(kHexEscape)) {
        const AnsiString first = TakeHexEscape(parser_);
        return WriteStringEx(first + ReadHexEscapes());
    }

    const TRtfControlWord control{token};
    const TRtfWord word = resWords_.Find(control.Name);
    if (ProcessParagraphFormat(word, control.Number, previousToken))
        paragraphFormatChanged_ = paragraphFormatChanged_ || firstParagraph_;
    else if (!ProcessCharacterFormat(word, control) && !ProcessGroupWord(word))
        ProcessTextWord(word, control);
}

bool TRizoRtfImporter::ProcessGroupWord(TRtfWord word)
{
    switch (word) {
    // The document's properties, and the page's header and footer, are no part of the running text.
    case rwAuthor:
    case rwFooter:
    case rwFooterf:
    case rwFooterl:
    case rwFooterr:
    case rwHeader:
    case rwHeaderf:
    case rwHeaderl:
    case rwHeaderr:
    case rwInfo:
    case rwOperator:
    case rwPropname:
    case rwStaticval:
    case rwStylesheet:
    case rwTitle: SkipGroup(); break;
    case rwColortbl: ParseColorTable(); break;
    case rwFonttbl: ParseFontTable(); break;
    case rwField: ParseUrl(); break;
    case rwPict: ProcessPicture(); break;
    default: return false;
    }
    return true;
}

bool TRizoRtfImporter::ProcessCharacterFormat(TRtfWord word, const TRtfControlWord& control)
{
    const int number = control.Number;
    switch (word) {
    case rwB: WriteFontStyle(fsBold, number != 0); break;
    case rwI: WriteFontStyle(fsItalic, number != 0); break;
    case rwUl: WriteFontStyle(fsUnderline, number != 0); break;
    case rwUlnone: WriteFontStyle(fsUnderline, false); break;
    case rwStrike: WriteFontStyle(fsStrikeOut, number != 0); break;
    case rwSub: WriteScriptStyle(ssSubScript, number != 0); break;
    case rwSuper: WriteScriptStyle(ssSuperScript, number != 0); break;
    case rwNosupersub: WriteScriptStyle(ssNormal, false); break;
    case rwF:
    case rwPnf: SelectFont(number); break;
    case rwFs: WriteFontSize(number >= 0 ? number / 2 : kUnstatedFontSize); break; // given in half points
    case rwPlain: AssignPlainFont(); break;
    case rwCf:
        if (const auto color = FindColor(control.HasParameter ? number : 0))
            WriteFontColor(*color);
        break;
    case rwHighlight: {
        const TColor color = FindColor(number).value_or(clNone);
        WriteColor(number == 0 && color == kAutomaticColor ? clNone : color);
        break;
    }
    default: return false;
    }
    return true;
}

bool TRizoRtfImporter::ProcessParagraphFormat(TRtfWord word, int number, int previousToken)
{
    switch (word) {
    case rwFi: paragraph_.SetFirstIndent(Rizortf::RtfWidthToPixel(number)); break;
    case rwLi: paragraph_.SetLeftIndent(Rizortf::RtfWidthToPixel(number)); break;
    case rwRi: paragraph_.SetRightIndent(Rizortf::RtfWidthToPixel(number)); break;
    case rwPard:
    case rwQl: WriteParagraphAlign(algLeft); break;
    case rwQr: WriteParagraphAlign(algRight); break;
    case rwQc: WriteParagraphAlign(algCenter); break;
    case rwQj: WriteParagraphAlign(algJustify); break;
    case rwListtext:
    case rwPntext:
        // Such a group spells the number or the bullet out for readers that know no lists.
        skipText_ = previousToken == rtGroupOpen;
        WriteNumberingStyle(word == rwListtext ? nbsNumber : nbsBullet);
        break;
    default: return false;
    }
    return true;
}

void TRizoRtfImporter::ProcessTextWord(TRtfWord word, const TRtfControlWord& control)
{
    switch (word) {
    case rwCell:
    case rwTab: return WriteStringEx("\t");
    case rwLine:
    case rwTrowd: return WriteString(kLineBreak);
    case rwPar: return EndParagraph();
    case rwU: return ProcessUnicode(control.Number);
    case rwUc: fallbackLengths_.back() = std::max(control.Number, 0); return;
    default: return WriteStringEx(FindCharacter(control.Name));
    }
}

void TRizoRtfImporter::ProcessUnicode(int code)
{
    const char c = WideToAnsi(static_cast<wchar_t>(static_cast<std::uint16_t>(code)));
    WriteStringEx({&c, 1});
    SkipFallback(fallbackLengths_.back());
}

// What follows spells the same character for readers that know no Unicode: an escape or a word counts as one
// character, and the group's end ends it early.
void TRizoRtfImporter::SkipFallback(int count)
{
    for (AnsiString next; count > 0;) {
        const int token = parser_.PeekToken(next);
        if (token != rtText && token != rtControlWord)
            return;
        parser_.NextToken();
        if (token == rtControlWord) {
            --count;
        } else {
            const int blank = afterWord_ && wordLine_ == parser_.GetLine() && next.starts_with(' ') ? 1 : 0;
            parser_.ShortenToken(blank + EscapedLength(std::string_view{next}.substr(blank), count));
        }
        afterWord_ = false;
    }
}

AnsiString TRizoRtfImporter::ReadHexEscapes()
{
    AnsiString characters;
    for (AnsiString next;;) {
        const int token = parser_.PeekToken(next);
        if (!IsHexEscape(token, next))
            return characters;
        parser_.NextToken();
        characters += TakeHexEscape(parser_);
    }
}

void TRizoRtfImporter::WriteStringEx(std::string_view text)
{
    if (!skipText_)
        WriteString(text);
}

void TRizoRtfImporter::EndParagraph()
{
    firstParagraph_ = false;
    CheckNewLine();
    WriteNumberingStyle(nbsNone);
    lineEndPending_ = true;
}

void TRizoRtfImporter::SelectFont(int number)
{
    if (const auto font = fonts_.find(number); font != fonts_.end())
        WriteFontName(font->second.Name, font->second.Charset);
}

void TRizoRtfImporter::AssignPlainFont()
{
    if (fonts_.empty())
        WriteFontName(defaultFont_.GetName(), defaultFont_.GetCharset());
    else
        WriteFontName(fonts_.begin()->second.Name, fonts_.begin()->second.Charset);
    WriteFontSize(kPlainFontSize);
    WriteFontColor(kAutomaticColor);
    WriteColor(clNone);
    WriteScriptStyle(ssNormal, false);

    TRizoRtfRecord& record = TopRecord();
    record.StyleSet = true;
    record.StyleOn = record.StyleOff = {};
}

std::optional<TColor> TRizoRtfImporter::FindColor(int index) const
{
    return index >= 0 && index < std::ssize(colors_) ? std::optional{colors_[index]} : std::nullopt;
}

void Rizortfimport::ImportFromRtfString(std::string_view text, const TRizoParseTextEvent& onParseText)
{
    TMemoryStream stream{text};
    ImportFromRtfStream(stream, onParseText);
}

void Rizortfimport::ImportFromRtfStream(TStream& stream, const TRizoParseTextEvent& onParseText)
{
    TRizoRtfImporter importer;
    importer.OnParseText = onParseText;
    importer.ParseStream(stream);
}

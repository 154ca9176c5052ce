// The groups of an RTF document that hold no running text: the font and colour tables, fields and pictures.
#include "editor/base/StringUtils.h"
#include "editor/rtf/RtfImporter.h"
#include "editor/rtf/RtfPicture.h"

namespace {

constexpr std::string_view kFieldInstruction = "\\fldinst";
constexpr std::string_view kLinkInstruction = "HYPERLINK";
constexpr TFontCharset kAnsiCharset = 0;
constexpr TFontCharset kDefaultCharset = 1;
// Deeper than this lie a font's alternative names and the like.
constexpr int kFontEntryDepth = 1;

} // namespace

void TRizoRtfImporter::ReadGroup(const TTokenVisitor& visit)
{
    int depth = 0;
    while (parser_.NextToken() != TRizoRtfParser::kNoToken) {
        const int token = parser_.GetToken();
        if (token == rtGroupOpen)
            ++depth;
        else if (token != rtGroupClose)
            visit(token, parser_.TokenString(), depth);
        else if (--depth < 0)
            return parser_.ShortenToken(0);
    }
}

void TRizoRtfImporter::SkipGroup()
{
    linkTarget_.clear();
    bool inInstruction = false;
    ReadGroup([&](int token, std::string_view text, int /*depth*/) {
        if (token == rtControlWord)
            inInstruction = inInstruction || SameText(text, kFieldInstruction);
        else if (inInstruction && Trim(text).starts_with(kLinkInstruction))
            linkTarget_ = Rizoutils::RemoveQuotes(Trim(Trim(text).substr(kLinkInstruction.size())));
    });
}

void TRizoRtfImporter::ParseFontTable()
{
    fonts_.clear();
    int number = TRtfControlWord::kNoNumber;
    TFontCharset charset = kDefaultCharset;
    ReadGroup([&](int token, std::string_view text, int depth) {
        if (token == rtControlWord) {
            const TRtfControlWord control{text};
            const TRtfWord word = resWords_.Find(control.Name);
            if (word == rwF)
                number = control.Number;
            else if (word == rwFcharset)
                charset = static_cast<TFontCharset>(control.Number);
        } else if (AnsiString name = ReplaceStr(Trim(text), ";", ""); depth <= kFontEntryDepth && !name.empty()) {
            const std::int64_t next = fonts_.empty() ? 0 : fonts_.rbegin()->first + 1;
            fonts_[number >= 0 ? number : next] = {std::move(name), charset};
            number = TRtfControlWord::kNoNumber;
            charset = kAnsiCharset;
        }
    });
}

void TRizoRtfImporter::ParseColorTable()
{
    colors_.clear();
    bool beforeFirstWord = true;
    std::uint32_t value = 0;
    ReadGroup([&](int token, std::string_view text, int /*depth*/) {
        if (token == rtText) {
            if (beforeFirstWord && Trim(text) == ";")
                colors_.push_back(kAutomaticColor);
            return;
        }
        beforeFirstWord = false;
        const TRtfControlWord control{text};
        const auto intensity = static_cast<std::uint32_t>(control.Number);
        switch (resWords_.Find(control.Name)) {
        case rwRed: value = intensity; break;
        case rwGreen: value += intensity << 8; break;
        case rwBlue: colors_.push_back(static_cast<TColor>(value += intensity << 16)); break;
        default: break;
        }
    });
}

void TRizoRtfImporter::ProcessPicture()
{
    TRtfPicture description;
    ReadGroup([&](int token, std::string_view text, int /*depth*/) {
        if (token == rtText) {
            description.AddData(text);
        } else if (text == kOptionalGroupMark) {
            SkipGroup();
        } else {
            const TRtfControlWord control{text};
            description.ApplyWord(pictureWords_.Find(control.Name), control.Number);
        }
    });

    if (const auto picture = description.Load()) {
        TCustomRizoZidezaObject object;
        description.Describe(object, *picture);
        CheckNewLine();
        DoParseText({}, nullptr, nullptr, &object);
    }
}

// Only looks ahead: the field is then read like any other group.
void TRizoRtfImporter::ParseUrl()
{
    parser_.SaveState();
    if (parser_.NextToken() == rtGroupOpen && parser_.NextToken() == rtControlWord &&
        parser_.TokenString() == kOptionalGroupMark) {
        SkipGroup();
        if (!linkTarget_.empty())
            WriteUrl(linkTarget_);
    }
    parser_.RestoreState();
}

#include "editor/rtf/Importer.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view kDefaultFontName = "Times New Roman";
constexpr int kDefaultFontSize = 10;
constexpr TCharSet kEscapedChars{"\\{}"};

} // namespace

void TCustomRizoImporter::ParseString(std::string_view text)
{
    if (TMemoryStream stream{text}; !text.empty())
        ParseStream(stream);
}

void TCustomRizoImporter::DoParseText(std::string_view text, const TCustomRizoZidezaAttributes* attributes,
                                      const TCustomRizoParagraph* paragraph, const TCustomRizoZidezaObject* object)
{
    OnParseText(this, text, attributes, paragraph, object);
}

AnsiString TCustomRizoImporter::RemoveSlash(std::string_view text, bool dropBlank)
{
    AnsiString plain;
    for (std::size_t i = dropBlank && text.starts_with(' ') ? 1 : 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && kEscapedChars.Contains(text[i + 1]))
            ++i;
        plain += text[i];
    }
    return plain;
}

TCustomRizoImporterEx::TCustomRizoImporterEx(const TFont* font)
{
    defaultFont_.SetName(kDefaultFontName);
    defaultFont_.SetSize(kDefaultFontSize);
    if (font != nullptr)
        defaultFont_.Assign(*font);
}

void TCustomRizoImporterEx::ResetFormats()
{
    stack_.clear();
    formats_.clear();
    attributes_.Assign(defaultFont_);
    paragraph_.Assign(TCustomRizoParagraph{});
}

void TCustomRizoImporterEx::Pop(int level)
{
    const auto found = std::find_if(stack_.rbegin(), stack_.rend(), [level](const TRizoRtfRecord& record) {
        return level == TRizoRtfRecord::kAnyLevel || record.Level == level;
    });
    if (found == stack_.rend())
        return;
    // Erasing any but the top record may move all the others.
    ForgetFormatsFrom(found == stack_.rbegin() ? stack_.size() - 1 : 0);
    stack_.erase(std::prev(found.base()));
}

TRizoRtfRecord& TCustomRizoImporterEx::TopRecord()
{
    if (stack_.empty())
        Push(TRizoRtfRecord::kAnyLevel);
    ForgetFormatsFrom(stack_.size() - 1);
    return stack_.back();
}

void TCustomRizoImporterEx::WriteFontName(std::string_view name, TFontCharset charset)
{
    TRizoRtfRecord& record = TopRecord();
    record.FontName = name;
    record.Charset = charset;
}

void TCustomRizoImporterEx::WriteFontStyle(TFontStyle style, bool on)
{
    TRizoRtfRecord& record = TopRecord();
    record.StyleSet = true;
    record.StyleOn.Set(style, on);
    record.StyleOff.Set(style, !on);
}

void TCustomRizoImporterEx::WriteString(std::string_view text)
{
    if (text.empty())
        return;
    GetCurrentAttributes(attributes_);
    CheckNewLine();
    DoParseText(text, &attributes_, nullptr, nullptr);
}

void TCustomRizoImporterEx::GetCurrentAttributes(TCustomRizoZidezaAttributes& attributes)
{
    TFormat format = formats_.empty()
                         ? TFormat{defaultFont_.GetName(), defaultFont_.GetCharset(), defaultFont_.GetSize()}
                         : formats_.back();
    while (formats_.size() < stack_.size()) {
        format.Apply(stack_[formats_.size()]);
        formats_.push_back(format);
    }
    attributes.SetName(format.FontName);
    attributes.SetCharset(format.Charset);
    attributes.SetSize(format.Size);
    attributes.SetStyle(format.Style);
    attributes.SetColor(format.Color);
    attributes.SetBkColor(format.BkColor);
    attributes.SetScriptStyle(format.Script);
    attributes.SetUrl(format.Url);
}

void TCustomRizoImporterEx::ForgetFormatsFrom(std::size_t depth)
{
    formats_.resize(std::min(formats_.size(), depth));
}

void TCustomRizoImporterEx::TFormat::Apply(const TRizoRtfRecord& record)
{
    if (!record.FontName.empty()) {
        FontName = record.FontName;
        Charset = record.Charset;
    }
    if (record.Size != TRizoRtfRecord::kNoSize)
        Size = record.Size;
    if (record.Color != clNone)
        Color = record.Color;
    if (record.StyleSet)
        Style =
            (record.StyleOn | record.StyleOff).IsEmpty() ? TFontStyles{} : (Style | record.StyleOn) - record.StyleOff;
    BkColor = record.BkColor.value_or(BkColor);
    Script = record.Script.value_or(Script);
    if (!record.Url.empty())
        Url = record.Url;
}

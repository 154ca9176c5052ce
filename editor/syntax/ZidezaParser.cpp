#include "editor/syntax/ZidezaParser.h"

#include "editor/base/Settings.h"
#include "toolkit/core/Publish.h"

// The scheme comes first: read after the styles, it would paint over them.
PUBLISH(TRizoZidezaParser, TRizoSourceParser, PROPERTY(ColorMapping), PROPERTY(Styles),
        PROPERTY(UseGlobalSettings).Default(false))

void TRizoZidezaParser::SetColorMapping(TRizoColorMapping mapping)
{
    if (std::exchange(colorMapping_, mapping) == mapping)
        return;
    customColor_.reset();
    UpdateStyles();
}

void TRizoZidezaParser::SetUseGlobalSettings(bool use)
{
    if (std::exchange(useGlobalSettings_, use) != use && use)
        Rizosettings::ApplyGlobalSettings(*this);
}

void TRizoZidezaParser::GetFont(int token, TColor& color, TFontStyles& style) const
{
    const TRizoParserStyle* found = FindStyle(token);
    color = found != nullptr ? found->GetFontColor() : clNone;
    style = found != nullptr ? found->GetFontStyle() : TFontStyles{};
}

TColor TRizoZidezaParser::GetColor(int token) const
{
    const TRizoParserStyle* style = FindStyle(token);
    return style != nullptr ? style->GetColor() : clNone;
}

TColor TRizoZidezaParser::GetDefaultColor() const
{
    const TRizoParserStyle* first = FindStyle(0);
    return first != nullptr && !first->IsColorStyle() ? first->GetColor() : GetInternalColor();
}

void TRizoZidezaParser::UpdateColors(TCustomRizoZidezaColors& colors, bool toStyles)
{
    styles_.UpdateColors(colors, toStyles);
}

void TRizoZidezaParser::ColorChanged(TColor color)
{
    customColor_ = color;
    for (TRizoParserStyle& style : styles_) {
        if (!style.IsColorStyle())
            style.SetColor(color);
    }
}

void TRizoZidezaParser::UpdateStyles()
{
    Rizoparser::UpdateParserStyles(styles_, colorMapping_);
}

void TRizoZidezaParser::RulesChanged(TObject* /*sender*/)
{
    ParseRules();
    TRizoParserStyles former;
    former.Assign(styles_);

    // Its end tells the clients, once the styles fit the tokens again.
    const UpdateGuard update{styles_};
    styles_.ClearExceptColors();
    for (std::size_t left = GetTokenNames().size(); left > 0; --left)
        styles_.AddStyle(GetTokenNames()[left - 1], colorMapping_, true, false, &former);
}

const TRizoParserStyle* TRizoZidezaParser::FindStyle(int token) const
{
    return token >= 0 && token < styles_.GetCount() ? &styles_[token] : nullptr;
}

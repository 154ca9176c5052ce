// The lexer for editors: every token of its rules has a style, which starts from one of the colour schemes.
// A style that has been changed survives a change of the rules as long as its token does.
#pragma once

#include "editor/syntax/ParserStyles.h"
#include "editor/syntax/SourceParser.h"

#include <optional>

class TRizoZidezaParser : public TRizoSourceParser
{
    PUBLISHED

public:
    using TRizoSourceParser::TRizoSourceParser;

    TRizoParserStyles& GetStyles() { return styles_; }
    void SetStyles(const TRizoParserStyles& styles) { styles_.Assign(styles); }
    TRizoColorMapping GetColorMapping() const { return colorMapping_; }
    void SetColorMapping(TRizoColorMapping mapping);
    bool GetUseGlobalSettings() const { return useGlobalSettings_; }
    void SetUseGlobalSettings(bool use);

    void GetFont(int token, TColor& color, TFontStyles& style) const override;
    TColor GetColor(int token) const override;
    TColor GetDefaultColor() const override;
    int GetStyleCount() const override { return styles_.GetCount(); }
    void UpdateColors(TCustomRizoZidezaColors& colors, bool toStyles) override;
    void ColorChanged(TColor color) override;

    // Puts the styles back to the colour scheme.
    virtual void UpdateStyles();

protected:
    void RulesChanged(TObject* sender) override;

private:
    const TRizoParserStyle* FindStyle(int token) const;
    TColor GetInternalColor() const { return customColor_.value_or(SchemeBackground(colorMapping_)); }

    TRizoParserStyles styles_{this};
    TRizoColorMapping colorMapping_ = cmDefault;
    bool useGlobalSettings_ = false;
    std::optional<TColor> customColor_;
};

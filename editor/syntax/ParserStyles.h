// How tokens look. A parser's styles are those of its tokens, in their order, followed by the five colour styles.
#pragma once

#include "editor/syntax/ColorSchemes.h"
#include "toolkit/core/Collection.h"

#include <span>
#include <string_view>

class TCustomRizoParser;
class TCustomRizoZidezaColors;

class TRizoParserStyle : public TCollectionItem
{
    PUBLISHED

public:
    TColor GetFontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { Set(fontColor_, color); }
    TFontStyles GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(TFontStyles style) { Set(fontStyle_, style); }
    TColor GetColor() const { return color_; }
    void SetColor(TColor color) { Set(color_, color); }

    void Load(const TRizoStyleRecord& record);
    // Whether it carries an editor's own colours instead of a token's.
    bool IsColorStyle() const;

    AnsiString Name;
    AnsiString Description;

private:
    template <class Value>
    void Set(Value& field, Value value)
    {
        if (std::exchange(field, value) != value)
            Changed();
    }

    TColor fontColor_ = clWindowText;
    TFontStyles fontStyle_;
    TColor color_ = clWindow;
};

class TRizoParserStyles : public TCollectionOf<TRizoParserStyle>
{
public:
    // A parser's styles begin as the five colour styles, and tell the parser of their changes.
    explicit TRizoParserStyles(TCustomRizoParser* parser = nullptr);

    TCustomRizoParser* GetOwner() const { return parser_; }
    TRizoParserStyle& GetItem(int index) const { return (*this)[index]; }
    void SetItem(int index, const TRizoParserStyle& style) { GetItem(index).Assign(style); }

    // Adds a style, at the front if `insert`. It looks as in `source`, failing that as in the scheme.
    void AddStyle(std::string_view name, TRizoColorMapping mapping, bool insert, bool onlyIfExists = false,
                  const TRizoParserStyles* source = nullptr);
    // Replaces all styles.
    void LoadStyles(std::span<const TRizoStyleRecord> records);
    void ClearExceptColors();

    // Case is ignored; -1 when there is none. IndexOfColor numbers the five colour styles among themselves.
    int IndexOfName(std::string_view name) const;
    static int IndexOfColor(std::string_view name);

    // Copies an editor's colours into the colour styles, or the other way, without telling the parser.
    void UpdateColors(TCustomRizoZidezaColors& colors, bool toStyles);

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomRizoParser* parser_ = nullptr;
    bool copyingColors_ = false;
};

namespace Rizoparser {

// Gives every style that the scheme knows by name the scheme's look.
void UpdateParserStyles(TRizoParserStyles& styles, TRizoColorMapping mapping);

} // namespace Rizoparser

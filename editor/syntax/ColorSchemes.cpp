#include "editor/syntax/ColorSchemes.h"

namespace {

// The tables have a column for each scheme: default, classic, ocean, twilight.
template <class Value>
using TPerScheme = std::array<Value, cmTwilight + 1>;

constexpr TPerScheme<TColor> kBackgrounds{clWindow, clNavy, clAqua, clWindowText};

struct TTokenFont
{
    TColor Color;
    TFontStyles Style{};
};

struct TTokenStyle
{
    std::string_view Name;
    std::string_view Description;
    TPerScheme<TTokenFont> Fonts;
};

constexpr TFontStyles kBold{fsBold};
constexpr TFontStyles kItalic{fsItalic};
constexpr TFontStyles kUnderline{fsUnderline};

constexpr TTokenStyle kTokenStyles[] = {
    {"tnone", "None", {{{clBlack}, {clYellow}, {clBlack}, {clWhite}}}},
    {"tstring", "String", {{{clMaroon}, {clYellow}, {clPurple}, {clYellow}}}},
    {"tcomment", "Comment", {{{clNavy, kItalic}, {clSilver}, {clTeal, kItalic}, {clSilver, kItalic}}}},
    {"tident", "Ident", {{{clBlack}, {clYellow}, {clBlue}, {clWhite}}}},
    {"tinteger", "Integer", {{{clBlack}, {clYellow}, {clOlive}, {clFuchsia}}}},
    {"tfloat", "Float", {{{clBlack}, {clYellow}, {clOlive}, {clFuchsia}}}},
    {"tresword", "Resword", {{{clBlack, kBold}, {clWhite}, {clBlack, kBold}, {clAqua, kBold}}}},
    {"tresword1", "Resword 1", {{{clTeal, kBold | kItalic}, {clWhite}, {clTeal, kBold}, {clAqua, kBold}}}},
    {"tresword2", "Resword 2", {{{clBlack, kBold | kItalic}, {clWhite}, {clBlack, kBold}, {clAqua, kBold}}}},
    {"tassembler", "Assembler", {{{clGreen}, {clLime}, {clBlue}, {clLime}}}},
    {"turl", "URL", {{{clBlue, kUnderline}, {clLime, kUnderline}, {clBlue, kUnderline}, {clTeal, kUnderline}}}},
    {"twhitespace", "White Space", {{{clBlack}, {clBlack}, {clBlack}, {clWhite}}}},
    {"tdirective", "Directive", {{{clGreen}, {clYellow}, {clWindowText}, {clGreen}}}},
};

struct TColorPair
{
    TColor Text;
    TColor Background;
};

struct TColorStyle
{
    std::string_view Name;
    TPerScheme<TColorPair> Colors;
};

constexpr TPerScheme<TColorPair> InAllSchemes(TColorPair colors)
{
    return {colors, colors, colors, colors};
}

constexpr TColorStyle kColorStyles[] = {
    {kActiveSelectionStyle,
     {{{clHighlightText, clHighlight}, {clHighlight, clBtnFace}, {clAqua, clBlue}, {clWindowText, clWindow}}}},
    {kInactiveSelectionStyle, InAllSchemes({clWindowText, clBtnFace})},
    {kSearchMatchStyle, {{{clLime, clBlack}, {clBlack, clAqua}, {clAqua, clGray}, {clBlue, clTeal}}}},
    {kDisabledStyle, InAllSchemes({clBtnFace, clNone})},
    {kReadOnlyStyle, InAllSchemes({clBtnFace, clNone})},
};

} // namespace

std::optional<TRizoStyleRecord> FindStyleRecord(TRizoColorMapping mapping, std::string_view name)
{
    for (const TTokenStyle& style : kTokenStyles) {
        const TTokenFont& font = style.Fonts[mapping];
        if (SameText(style.Name, name))
            return TRizoStyleRecord{style.Name, font.Color, kBackgrounds[mapping], font.Style, style.Description};
    }
    for (const TColorStyle& style : kColorStyles) {
        const TColorPair& colors = style.Colors[mapping];
        if (SameText(style.Name, name))
            return TRizoStyleRecord{style.Name, colors.Text, colors.Background, {}, style.Name};
    }
    return std::nullopt;
}

TColor SchemeBackground(TRizoColorMapping mapping)
{
    return kBackgrounds[mapping];
}

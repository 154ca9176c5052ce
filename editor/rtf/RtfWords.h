// The control words that the RTF reader knows, and RTF's unit of length.
#pragma once

#include "editor/base/FastStringList.h"
#include "editor/base/Numbers.h"

#include <span>
#include <string_view>

// clang-format off
// Each word's number is its place in the table of the same order below.
enum TRtfWord {
    rwAuthor, rwB, rwBlue, rwCell, rwCf, rwColortbl, rwDeff, rwDeflang, rwEndash, rwF, rwFcharset, rwFi, rwField,
    rwFnil, rwFonttbl, rwFooter, rwFooterf, rwFooterl, rwFooterr, rwFprq, rwFs, rwGreen, rwHeader, rwHeaderf,
    rwHeaderl, rwHeaderr, rwHighlight, rwI, rwInfo, rwLi, rwLine, rwListtext, rwLquote, rwNosupersub,
    rwObject, rwOperator, rwPar, rwPard, rwPict, rwPlain, rwPnf, rwPnlvlblt, rwPnlvlbody, rwPntext, rwPropname,
    rwQc, rwQj, rwQl, rwQr, rwRed, rwRi, rwRow, rwRquote, rwRtf, rwStaticval, rwStrike, rwStylesheet, rwSub,
    rwSuper, rwTab, rwTitle, rwTrowd, rwU, rwUc, rwUl, rwUlnone, rwV, rwUnknown
};

enum TRtfPictureWord {
    pwDibitmap, pwEmfblip, pwJpegblip, pwMacpict, pwPich, pwPicscaled, pwPicscalex, pwPicscaley, pwPicw,
    pwPmmetafile, pwPngblip, pwWbitmap, pwWmetafile, pwUnknown
};

namespace Rizortf {

inline constexpr std::string_view RtfResWords[rwUnknown] = {
    "author", "b", "blue", "cell", "cf", "colortbl", "deff", "deflang", "endash", "f", "fcharset", "fi", "field",
    "fnil", "fonttbl", "footer", "footerf", "footerl", "footerr", "fprq", "fs", "green", "header", "headerf",
    "headerl", "headerr", "highlight", "i", "info", "li", "line", "listtext", "lquote", "nosupersub",
    "object", "operator", "par", "pard", "pict", "plain", "pnf", "pnlvlblt", "pnlvlbody", "pntext", "propname",
    "qc", "qj", "ql", "qr", "red", "ri", "row", "rquote", "rtf", "staticval", "strike", "stylesheet", "sub",
    "super", "tab", "title", "trowd", "u", "uc", "ul", "ulnone", "v"
};

inline constexpr std::string_view sPictureResWords[pwUnknown] = {
    "dibitmap", "emfblip", "jpegblip", "macpict", "pich", "picscaled", "picscalex", "picscaley", "picw",
    "pmmetafile", "pngblip", "wbitmap", "wmetafile"
};
// clang-format on

// The words that stand for one character, and that character in the code page of the text. "~" is the blank that
// doesn't break, "_" the hyphen that doesn't; the code page has no such hyphen and no wide blanks, so the plain ones
// stand in for them.
struct TRtfCharacterWord
{
    std::string_view Name;
    std::string_view Text;
};

inline constexpr TRtfCharacterWord RtfCharacterWords[] = {
    {"bullet", "•"}, {"emdash", "—"},    {"emspace", " "}, {"endash", "–"}, {"enspace", " "}, {"ldblquote", "“"},
    {"lquote", "‘"}, {"rdblquote", "”"}, {"rquote", "’"},  {"~", "\xA0"},   {"_", "-"},
};

// Lengths are converted for 96 pixels to the inch, whatever the screen has.
inline constexpr int kPixelsPerInch = 96;
inline constexpr int kTenthsOfMmPerInch = 254;
inline constexpr int kTwipsPerCm = 567;
inline constexpr int kTenthsOfMmPerCm = 100;

constexpr int PixelToRtfWidth(int pixels)
{
    using Rizoutils::ScaleRounded;
    return ScaleRounded(ScaleRounded(pixels, kTwipsPerCm, kTenthsOfMmPerCm), kTenthsOfMmPerInch, kPixelsPerInch);
}

constexpr int RtfWidthToPixel(int twips)
{
    using Rizoutils::ScaleRounded;
    return ScaleRounded(ScaleRounded(twips, kTenthsOfMmPerCm, kTwipsPerCm), kPixelsPerInch, kTenthsOfMmPerInch);
}

} // namespace Rizortf

// Finds a word's number, without regard to case. A word that is not listed gets the number after the last.
template <class Word>
class TRtfWordList
{
public:
    explicit TRtfWordList(std::span<const std::string_view> names)
    {
        for (const std::string_view name : names)
            words_.Add(name, static_cast<Word>(words_.GetCount()));
    }

    Word Find(std::string_view name) const
    {
        const auto [found, index] = words_.Find(name);
        return found ? words_[index].Object : static_cast<Word>(words_.GetCount());
    }

private:
    TFastStringList<Word> words_{false};
};

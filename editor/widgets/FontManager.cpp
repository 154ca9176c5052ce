#include "editor/widgets/FontManager.h"

#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"

#include <array>
#include <cstddef>
#include <map>

namespace {

struct TFontRecord
{
    TRizoFontInfo Info;
    std::array<int, 256> Widths{};

    int WidthOf(char c) const { return Widths[static_cast<unsigned char>(c)]; }
};

TFontRecord Measure(HFONT font)
{
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ former = SelectObject(screen, font);
    const ScopeExit release{[&] {
        SelectObject(screen, former);
        ReleaseDC(nullptr, screen);
    }};

    TFontRecord record;
    GetCharWidth32A(screen, 0, record.Widths.size() - 1, record.Widths.data());
    TEXTMETRICA text{};
    GetTextMetricsA(screen, &text);
    // A raster font has none of these, and leaves them zero.
    OUTLINETEXTMETRICA outline{.otmSize = sizeof outline};
    GetOutlineTextMetricsA(screen, sizeof outline, &outline);
    const auto orElse = [](int value, int fallback) { return value != 0 ? value : fallback; };
    record.Info = {.Overhang = text.tmOverhang,
                   .Ascent = text.tmAscent,
                   .Descent = text.tmDescent,
                   .AveCharWidth = text.tmAveCharWidth,
                   .Height = text.tmHeight,
                   .MaxCharWidth = text.tmMaxCharWidth,
                   .SubscriptSize = orElse(outline.otmptSubscriptSize.y, MulDiv(text.tmHeight, 2, 3)),
                   .SubscriptOffset = orElse(outline.otmptSubscriptOffset.y, text.tmHeight / 8),
                   .SuperscriptOffset = orElse(outline.otmptSuperscriptOffset.y, text.tmAscent / 2)};
    return record;
}

const TFontRecord& RecordOf(HFONT font)
{
    static std::map<AnsiString, TFontRecord> records;

    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    // What follows the end of the face name is not defined.
    const AnsiString key = AnsiString{reinterpret_cast<const char*>(&description), offsetof(LOGFONTA, lfFaceName)} +
                           description.lfFaceName;
    const auto known = records.find(key);
    return known != records.end() ? known->second : records[key] = Measure(font);
}

} // namespace

namespace Rizofontman {

const TRizoFontInfo& GetFontInfo(HFONT font)
{
    return RecordOf(font).Info;
}

int GetWidth(HFONT font, std::string_view text)
{
    const TRizoFontInfo* info = nullptr;
    return GetWidthWithInfo(font, text, info);
}

int GetWidthWithInfo(HFONT font, std::string_view text, const TRizoFontInfo*& info)
{
    if (text.empty())
        return 0;
    const TFontRecord& record = RecordOf(font);
    info = &record.Info;
    int width = 0;
    for (const char c : text)
        width += record.WidthOf(c);
    return width;
}

int GetCharsInWidth(HFONT font, std::string_view text, int maxWidth, bool wholeOnly, int& width)
{
    width = 0;
    if (text.empty())
        return 0;
    const TFontRecord& record = RecordOf(font);
    int count = 0;
    for (const char c : text) {
        const int next = record.WidthOf(c);
        const int room = maxWidth - width;
        if (next > room && (wholeOnly || room <= next / 2))
            break;
        width += next;
        ++count;
    }
    return count;
}

} // namespace Rizofontman

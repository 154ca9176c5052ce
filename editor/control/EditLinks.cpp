// Web and e-mail addresses in the text. The source gives them a token of their own; a click on one opens it.
#include "editor/base/Environment.h"
#include "editor/base/Links.h"
#include "editor/control/CustomEdit.h"

int TCustomRizoEdit::StyleAtCursor(TPoint pixel)
{
    const TPoint point = PixelToTextPoint(pixel);
    // A pixel beside the text maps to the nearest character, but does not lie on it.
    const TPoint corner = TextToPixelPoint(point);
    const TRect cell = TRect::FromBounds(corner.X, corner.Y, GetPainter().GetCharWidth(point.Y, point.X),
                                         GetPainter().GetDefaultLineHeight());
    if (!cell.Intersection(GetClientRect()).Contains(pixel) || pixel.X < GetGutterSpan(GetPageAt(pixel, false)).End ||
        point.X >= GetEditSource().GetLineWidth(point.Y))
        return -1;
    GetEditSource().ParseToString(point.Y);
    const TTokenWord token = GetLines().GetData(point.Y, GetRealChar(point.X, point.Y) + 1);
    return token == kNoToken ? -1 : token;
}

bool TCustomRizoEdit::UrlAtPoint(TPoint pixel)
{
    const int urlStyle = GetEditSource().GetUrlStyle();
    return urlStyle >= 0 && StyleAtCursor(pixel) == urlStyle;
}

void TCustomRizoEdit::ShowLinkCursor(bool onLink)
{
    if (onLink == (GetCursor() == crRizoHandPoint))
        return;
    if (onLink)
        cursorBesideLinks_ = GetCursor();
    SetCursor(onLink ? crRizoHandPoint : cursorBesideLinks_);
}

void TCustomRizoEdit::ProcessUrl(TPoint point)
{
    const TRizoStrings& lines = GetLines();
    const AnsiString& text = lines.GetStr(point.Y);
    const int index = GetRealChar(point.X, point.Y);
    if (index < 0 || index >= Length(text))
        return;
    const auto inRun = [&](int i) {
        return i >= 0 && i < Length(text) && lines.GetData(point.Y, i + 1) == lines.GetData(point.Y, index + 1);
    };
    TSpan run{index, index};
    while (inRun(run.Start - 1))
        --run.Start;
    while (inRun(run.End))
        ++run.End;
    JumpToUrl(text.substr(run.Start, run.End - run.Start));
}

void TCustomRizoEdit::JumpToUrl(std::string_view url)
{
    AnsiString address{url};
    if (Rizoutils::IsEmlString(address) && UpperCase(address).find("MAILTO:") == AnsiString::npos)
        address.insert(0, "mailto:");
    bool handled = false;
    OnUrlJump(this, address, handled);
    if (!handled)
        Rizoutils::UrlJump(address);
}

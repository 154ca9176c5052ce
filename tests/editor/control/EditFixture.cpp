#include "tests/editor/control/EditFixture.h"

#include "toolkit/graphics/Bitmap.h"

namespace {

TRizoEdit& PlaceEditor(TForm& form, int top)
{
    auto& edit = *form.CreateOwned<TRizoEdit>();
    edit.SetBorderStyle(bsNone);
    edit.SetTop(top);
    edit.SetParent(&form);
    TEditFixture::Resize(edit, TEditFixture::kColumns, TEditFixture::kRows);
    return edit;
}

} // namespace

TEditFixture::TEditFixture()
    : Form{MakeForm("Form: TDescribedForm { Bounds = 20, 20, 700, 560 }")}, Edit{PlaceEditor(Form, 0)},
      Source{Edit.GetEditSource()}
{
    Edit.SetFocus();
    ShowActive(Form);
}

TEditFixture::~TEditFixture()
{
    EditOverwrite = false;
}

TRizoEdit& TEditFixture::AddEditor()
{
    return PlaceEditor(Form, Edit.GetBoundsRect().Bottom);
}

void TEditFixture::Resize(TCustomRizoEdit& edit, int columns, int rows)
{
    const TPoint text = edit.GetPainter().TextToPixelPoint({columns, rows}, 0);
    edit.SetBounds(edit.GetLeft(), edit.GetTop(), edit.GetLeftIndent() + text.X, edit.GetTopIndent() + text.Y);
}

AnsiString TEditFixture::NumberedLines(int count)
{
    AnsiString text;
    for (int line = 0; line < count; ++line)
        text += Format("line %d\n", line);
    return text;
}

AnsiString TEditFixture::GetText()
{
    return ReplaceStr(Edit.GetTextRange(0, MaxInt), kLineBreak, "\n");
}

TPoint TEditFixture::CellOf(TPoint point)
{
    const TPoint cell = Edit.GetPainter().TextToPixelPoint({1, 1}, 0);
    return Edit.TextToPixelPoint(point) + TPoint{cell.X / 2, cell.Y / 2};
}

std::vector<std::uint32_t> TEditFixture::Pixels(TCustomRizoEdit& edit)
{
    edit.Update();
    const TRect client = edit.GetClientRect();
    TBitmap copy{client.Size()};
    const HDC window = GetDC(edit.GetHandle());
    // The caret blinks.
    ::HideCaret(edit.GetHandle());
    CopyPixels(copy.GetCanvas().GetHandle(), client, window, client);
    ::ShowCaret(edit.GetHandle());

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(client.Right) * client.Bottom);
    BITMAPINFO format{{sizeof format.bmiHeader, client.Right, -client.Bottom, 1, 32}};
    GetDIBits(window, copy.CopyHandle().get(), 0, client.Bottom, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(edit.GetHandle(), window);
    return pixels;
}

bool TEditFixture::MatchesFullRepaint(TCustomRizoEdit& edit)
{
    const auto before = Pixels(edit);
    edit.Invalidate();
    return Pixels(edit) == before;
}

#include "editor/widgets/Background.h"

#include "editor/widgets/Drawing.h"
#include "toolkit/controls/CustomControl.h"
#include "toolkit/core/Publish.h"

PUBLISH(TRizoControlBackground, TPersistent, PROPERTY(Bitmap), PROPERTY(Option).Default(bgNone),
        PROPERTY(GradientStartColor).Default(clBlue), PROPERTY(GradientEndColor).Default(clBlack))

TRizoControlBackground::TRizoControlBackground(TCustomControl* owner) : owner_{owner}
{
    bitmap_.OnChange = [this](TObject*) { BackgroundChanged(); };
}

void TRizoControlBackground::Assign(const TPersistent& source)
{
    if (dynamic_cast<const TRizoControlBackground*>(&source) == nullptr)
        return TPersistent::Assign(source);
    const UpdateGuard update{*this};
    AssignPublished(source);
}

void TRizoControlBackground::EndUpdate()
{
    --updateCount_;
    BackgroundChanged();
}

void TRizoControlBackground::BackgroundChanged()
{
    if (updateCount_ > 0 || owner_ == nullptr)
        return;
    if (NeedPaint())
        Paint();
    else
        owner_->Invalidate();
}

bool TRizoControlBackground::NeedPaint() const
{
    const bool gradient = option_ == bgHorzGradient || option_ == bgVertGradient;
    return option_ != bgNone && (gradient || !bitmap_.IsEmpty()) && !GetPaintRect().IsEmpty();
}

void TRizoControlBackground::Paint()
{
    if (!NeedPaint())
        return;
    const TSize size = GetPaintRect().Size();
    const TRect all{0, 0, size.Width, size.Height};
    buffer_.SetSize(size);
    TCanvas& canvas = buffer_.GetCanvas();
    if (option_ == bgStretch) {
        canvas.StretchDraw(all, bitmap_);
    } else if (option_ == bgCenter) {
        canvas.Brush.Assign(GetPaintBrush());
        canvas.FillRect(all);
        canvas.Draw((size.Width - bitmap_.GetWidth()) / 2, (size.Height - bitmap_.GetHeight()) / 2, bitmap_);
    } else if (option_ == bgTile) {
        PaintTiles(size);
    } else {
        Rizocontrols::PaintGradient(canvas, size.Width, size.Height, startColor_, endColor_, option_ == bgVertGradient);
    }
    owner_->Invalidate();
}

void TRizoControlBackground::PaintTiles(TSize size)
{
    for (int y = 0; y < size.Height; y += bitmap_.GetHeight()) {
        for (int x = 0; x < size.Width; x += bitmap_.GetWidth())
            buffer_.GetCanvas().Draw(x, y, bitmap_);
    }
}

TRect TRizoControlBackground::GetPaintRect() const
{
    return owner_ != nullptr && owner_->HandleAllocated() ? owner_->GetClientRect() : TRect{};
}

const TBrush& TRizoControlBackground::GetPaintBrush() const
{
    return owner_->GetCanvas().Brush;
}

#include "editor/control/Gutter.h"

#include "editor/control/CustomEdit.h"
#include "editor/widgets/Drawing.h"
#include "toolkit/core/Publish.h"

TRizoGutterBackground::TRizoGutterBackground(TCustomRizoEdit* edit) : TRizoControlBackground{edit}, edit_{edit} {}

void TRizoGutterBackground::Paint()
{
    TRizoControlBackground::Paint();
    if (NeedPaint()) {
        const TRect all = GetPaintRect();
        Rizocontrols::PaintGutterLine(GetBuffer().GetCanvas(), all, all.Right - TRizoZidezaGutter::kSeparatorWidth,
                                      edit_->Gutter.GetBackColor(), edit_->Gutter.Pen);
    }
}

TRect TRizoGutterBackground::GetPaintRect() const
{
    if (edit_ == nullptr || !edit_->HandleAllocated())
        return {};
    const int height =
        edit_->PageLayout() ? edit_->GetDefaultPage().GetRealPageSize().Height : edit_->GetClientHeight() + 1;
    return {0, 0, edit_->Gutter.GetWidth(), height};
}

const TBrush& TRizoGutterBackground::GetPaintBrush() const
{
    return edit_->Gutter.Brush;
}

PUBLISH(TRizoZidezaGutter, TRizoEditPart, FIELD(Brush), FIELD(Pen), PROPERTY(Images).NotStored(), PROPERTY(ImageData),
        Property<Self>(
            "Width", [](Self& self) { return self.width_; }, [](Self& self, int width) { self.SetWidth(width); })
            .Default(32),
        PROPERTY(Indent).Default(0), PROPERTY(BackColor).Default(clWindow), FIELD(Background))

TRizoZidezaGutter::TRizoZidezaGutter(TCustomRizoEdit* edit) : TRizoEditPart{edit}, Background{edit}
{
    Brush.SetColor(clBtnFace);
    Pen.OnChange = Brush.OnChange = [this](TObject*) {
        if (!LimitWidth(Pen))
            Changed();
    };
}

int TRizoZidezaGutter::GetWidth() const
{
    TCustomRizoEdit* edit = GetEdit();
    if (edit == nullptr || !edit->HasOption(eoPaintGutter))
        return 0;
    return std::max(width_, edit->LineNumbers.ShownOnGutter() ? edit->GetLineNumberWidth() : 0);
}

void TRizoZidezaGutter::SetWidth(int width)
{
    if (Change(width_, width))
        UpdateEditLayout();
}

void TRizoZidezaGutter::SetIndent(int indent)
{
    if (Change(indent_, indent))
        UpdateEditLayout();
}

void TRizoZidezaGutter::SetBackColor(TColor color)
{
    if (Change(backColor_, color))
        Background.BackgroundChanged();
}

TImageList& TRizoZidezaGutter::GetImages()
{
    if (!images_) {
        TBitmap strip;
        strip.LoadFromResourceName("RIZOBOOKMARK");
        images_.emplace(nullptr);
        images_->SetSize(strip.GetHeight(), strip.GetHeight());
        images_->AddMasked(strip, clWhite);
        images_->OnChange = [this](TObject*) {
            imagesChanged_ = true;
            UpdateEditLayout();
            OnChange(this);
        };
    }
    return *images_;
}

void TRizoZidezaGutter::Changed()
{
    Background.BackgroundChanged();
    OnChange(this);
}

AnsiString TRizoZidezaGutter::GetImageData()
{
    TMemoryStream stream;
    if (imagesChanged_)
        images_->SaveToStream(stream);
    return stream.GetBytes();
}

void TRizoZidezaGutter::SetImageData(std::string_view data)
{
    if (data.empty())
        return;
    TMemoryStream stream{data};
    GetImages().LoadFromStream(stream);
}

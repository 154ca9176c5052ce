#include "editor/control/EditPart.h"

#include "editor/control/CustomEdit.h"

void TRizoEditPart::Assign(const TPersistent& source)
{
    if (typeid(source) == typeid(*this))
        AssignPublished(source);
    else
        TPersistent::Assign(source);
}

void TRizoEditPart::InvalidateEdit() const
{
    if (edit_ != nullptr)
        edit_->Invalidate();
}

void TRizoEditPart::UpdateEditLayout() const
{
    if (edit_ != nullptr)
        edit_->UpdateLayout();
}

bool TRizoEditPart::LimitWidth(TPen& pen)
{
    constexpr int kWidestPen = 2;
    const bool tooWide = pen.GetWidth() > kWidestPen;
    if (tooWide)
        pen.SetWidth(kWidestPen);
    return tooWide;
}

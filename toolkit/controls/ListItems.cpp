#include "toolkit/controls/ListItems.h"

#include "toolkit/core/Exception.h"

int TListItems::GetCount() const
{
    return InWindow() ? control_.Tell(messages_.GetCount) : kept_.GetCount();
}

AnsiString TListItems::Get(int index) const
{
    CheckListIndex(index, GetCount());
    if (!InWindow())
        return kept_[index];
    AnsiString text(control_.Tell(messages_.GetTextLength, index), '\0');
    text.resize(control_.Tell(messages_.GetText, index, text.data()));
    return text;
}

void TListItems::Put(int index, std::string_view text)
{
    if (Get(index) == text)
        return;
    TObject* object = GetObjectAt(index);
    const int chosen = GetChosen();
    Delete(index);
    Insert(index, text);
    PutObjectAt(index, object);
    SetChosen(chosen);
}

void TListItems::Insert(int index, std::string_view text)
{
    CheckListIndex(index, GetCount() + 1);
    if (!InWindow()) {
        kept_.Insert(index, text);
        if (keptChosen_ >= index && !control_.IsLoading())
            ++keptChosen_;
    } else if (control_.Tell(messages_.Insert, index, AnsiString{text}.c_str()) < 0) {
        throw Exception{"Невозможно добавить строку в список"};
    }
}

void TListItems::Delete(int index)
{
    CheckListIndex(index, GetCount());
    if (InWindow()) {
        control_.Tell(messages_.Delete, index);
        return;
    }
    kept_.Delete(index);
    if (keptChosen_ >= index)
        keptChosen_ = keptChosen_ == index ? -1 : keptChosen_ - 1;
}

void TListItems::Clear()
{
    kept_.Clear();
    if (!control_.IsLoading())
        keptChosen_ = -1;
    control_.Tell(messages_.Clear);
}

TObject* TListItems::GetObjectAt(int index) const
{
    CheckListIndex(index, GetCount());
    return InWindow() ? reinterpret_cast<TObject*>(control_.Tell(messages_.GetData, index)) : kept_.GetObjectAt(index);
}

void TListItems::PutObjectAt(int index, TObject* object)
{
    CheckListIndex(index, GetCount());
    if (InWindow())
        control_.Tell(messages_.SetData, index, object);
    else
        kept_.PutObjectAt(index, object);
}

int TListItems::GetChosen() const
{
    if (InWindow())
        return control_.Tell(messages_.GetChosen);
    return keptChosen_ < GetCount() ? keptChosen_ : -1;
}

// A form may name the chosen line before the lines.
void TListItems::SetChosen(int index)
{
    keptChosen_ = index >= 0 && (index < GetCount() || control_.IsLoading()) ? index : -1;
    control_.Tell(messages_.SetChosen, keptChosen_);
}

void TListItems::MoveToWindow()
{
    inWindow_ = true;
    for (int index = 0; index < kept_.GetCount(); ++index)
        AddObject(kept_[index], kept_.GetObjectAt(index));
    kept_.Clear();
    SetChosen(keptChosen_);
}

void TListItems::TakeFromWindow()
{
    kept_.Assign(*this);
    keptChosen_ = GetChosen();
    inWindow_ = false;
}

// Turning redrawing on makes a hidden window visible, so a hidden one is left alone.
void TListItems::SetUpdateState(bool updating)
{
    const bool hold = updating && IsWindowVisible(control_.WindowHandle());
    if (std::exchange(redrawHeld_, hold) == hold)
        return;
    control_.Tell(WM_SETREDRAW, !updating);
    if (!updating && control_.HandleAllocated())
        RedrawWindow(control_.WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

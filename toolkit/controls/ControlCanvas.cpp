#include "toolkit/controls/ControlCanvas.h"

#include "toolkit/controls/WinControl.h"

#include <vector>

namespace {

std::vector<TControlCanvas*>& Borrowers()
{
    static auto& borrowers = *new std::vector<TControlCanvas*>;
    return borrowers;
}

} // namespace

TControlCanvas::~TControlCanvas()
{
    Return();
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint)
{
    Return();
    const HDC outer = HandleAllocated() ? GetHandle() : nullptr;
    SetHandle(dc);
    const ScopeExit detach{[&, control = TWatched{&control_}] {
        if (control)
            SetHandle(outer);
    }};
    Font.Assign(control_.GetFont());
    Brush.SetData({control_.GetColor()});
    paint();
}

void TControlCanvas::ReturnBorrowed(HWND window)
{
    for (TControlCanvas* canvas : std::vector{Borrowers()}) {
        if (canvas->window_ == window)
            canvas->Return();
    }
}

void TControlCanvas::ReturnAllBorrowed()
{
    while (!Borrowers().empty())
        Borrowers().back()->Return();
}

void TControlCanvas::CreateHandle()
{
    const auto* windowed = dynamic_cast<const TWinControl*>(&control_);
    const TWinControl* host = windowed != nullptr ? windowed : control_.GetParent();
    window_ = host != nullptr ? host->WindowHandle() : nullptr;
    const HDC dc = borrowed_.emplace(window_).get();
    Borrowers().push_back(this);

    if (window_ == nullptr || !control_.GetVisible()) {
        IntersectClipRect(dc, 0, 0, 0, 0);
    } else if (windowed == nullptr) {
        SetViewportOrgEx(dc, control_.GetLeft(), control_.GetTop(), nullptr);
        IntersectClipRect(dc, 0, 0, control_.GetWidth(), control_.GetHeight());
    }
    SetHandle(dc);
}

void TControlCanvas::Return()
{
    if (!borrowed_)
        return;
    SetHandle(nullptr);
    borrowed_.reset();
    std::erase(Borrowers(), this);
}

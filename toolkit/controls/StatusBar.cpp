#include "toolkit/controls/StatusBar.h"

#include "toolkit/core/Publish.h"

PUBLISH(TStatusPanel, TCollectionItem, PROPERTY(Text), PROPERTY(Width))

void TStatusPanel::SetText(std::string_view text)
{
    if (text_ == text)
        return;
    text_ = text;
    Changed();
}

void TStatusPanel::SetWidth(int width)
{
    if (std::exchange(width_, width) != width)
        Changed(true);
}

PUBLISH(TStatusBar, TSystemControl, PROPERTY(Panels), PROPERTY(SimpleText), PROPERTY(SizeGrip))

TStatusBar::TStatusBar(TComponent* owner) : TSystemControl{owner, STATUSCLASSNAMEA, {0, 20}}
{
    SetAlign(alBottom);
}

void TStatusBar::SetSimpleText(std::string_view text)
{
    if (simpleText_ == text)
        return;
    simpleText_ = text;
    if (panels_.GetCount() == 0)
        Tell(SB_SETTEXTA, 0, simpleText_.c_str());
}

void TStatusBar::WndProc(TMessage& message)
{
    if (message.Msg == WM_SIZE)
        Invalidate();
    TSystemControl::WndProc(message);
}

void TStatusBar::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    // A bar at the bottom of a sizeable window gets a grip unasked; one that claims to be at the top does not.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | (sizeGrip_ ? SBARS_SIZEGRIP : CCS_TOP);
}

void TStatusBar::CreateWnd()
{
    TSystemControl::CreateWnd();
    ShowPanels(nullptr);
}

void TStatusBar::ShowPanels(TStatusPanel* changed)
{
    if (changed != nullptr) {
        Tell(SB_SETTEXTA, changed->GetIndex(), changed->GetText().c_str());
        return;
    }
    constexpr int kToTheEnd = -1;
    std::vector<int> rightEdges;
    for (int index = 0, edge = 0; index < panels_.GetCount() - 1; ++index)
        rightEdges.push_back(edge += panels_[index].GetWidth());
    rightEdges.push_back(kToTheEnd);
    Tell(SB_SETPARTS, rightEdges.size(), rightEdges.data());

    if (panels_.GetCount() == 0)
        Tell(SB_SETTEXTA, 0, simpleText_.c_str());
    for (TStatusPanel& panel : panels_)
        ShowPanels(&panel);
}

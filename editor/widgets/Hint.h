// A hint of RTF lines that its owner shows where and when it likes, apart from the hints of controls.
//
// An activated hint waits, is shown, and with AutoHide goes again; a timer takes it from one state to the next.
#pragma once

#include "editor/widgets/RizoTimer.h"
#include "editor/widgets/RtfPainter.h"
#include "toolkit/controls/Hints.h"

class TRizoHintWindow : public THintWindow
{
public:
    using THintWindow::THintWindow;

    // The window is made a little higher than the rectangle, for its frame.
    void ActivateHint(const TRect& rect, std::string_view text) override;
    // Of the text alone. Empty lines take no room.
    TSize CalcSize(std::string_view text) const;

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    TSize ReadLines(TRizoRtfPainter& painter, std::string_view text) const;
    void PaintFrame();

    TRizoRtfPainter painter_;
    bool activating_ = false;
};

class TRizoHint : public TComponent
{
    PUBLISHED

public:
    explicit TRizoHint(TComponent* owner);

    // The point is the hint's top left corner on the screen. An empty text cancels the hint.
    void ActivateHintAtPos(TPoint point, std::string_view caption) { Activate(point, caption, 0); }
    // Below the mouse.
    void ActivateHint(std::string_view caption);
    void CancelHint();
    TSize GetSize(std::string_view caption) const;

    bool GetVisible() const { return window_.GetVisible(); }
    void SetVisible(bool visible);
    const AnsiString& GetCaption() const { return caption_; }
    void SetCaption(std::string_view caption);
    // Of the timer, in milliseconds.
    int GetInterval() const { return static_cast<int>(timer_.GetInterval()); }
    void SetInterval(int interval) { timer_.SetInterval(std::max(interval, 0)); }
    TRizoHintWindow& GetHintWindow() { return window_; }

    bool AutoHide = true;
    // Shown without the usual pause.
    bool Immediate = true;
    TNotifyEvent OnVisibleChanged;

protected:
    virtual void VisibleChanged() { OnVisibleChanged(this); }
    // Whether the mouse at that point keeps a hint in that rectangle alive.
    virtual bool IsHintInRect(const TRect& rect, TPoint point) const;

    // While it is off, the mouse may be anywhere.
    bool testsRect_ = false;

private:
    enum class TState : std::uint8_t { Shown, Hiding, Waiting };

    void Activate(TPoint point, std::string_view caption, int drop);
    void DoTimer(TObject* sender);
    void PaintHintWindow();
    void HideHintWindow();

    TRizoHintWindow window_{nullptr};
    TRizoTimer timer_{nullptr};
    AnsiString caption_;
    TRect hintRect_;
    // How far below that rectangle the window lies.
    int drop_ = 0;
    TState state_ = TState::Hiding;
    int ticks_ = 0;
};

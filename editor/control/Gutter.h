// The settings and pictures of the strip to the left of an editor's text.
#pragma once

#include "editor/control/EditPart.h"
#include "editor/widgets/Background.h"
#include "toolkit/graphics/ImageList.h"

// Among the gutter's pictures. Those from 0 to 9 are the bookmarks of these numbers.
enum : int {
    giOtherBookmark = 10,
    giBreakpoint,
    giCollapsed,
    giExpanded,
    giCurrentLine,
    giWrapped,
};

class TRizoGutterBackground : public TRizoControlBackground
{
public:
    explicit TRizoGutterBackground(TCustomRizoEdit* edit);

    void Paint() override;

protected:
    TRect GetPaintRect() const override;
    const TBrush& GetPaintBrush() const override;

private:
    TCustomRizoEdit* edit_;
};

class TRizoZidezaGutter : public TRizoEditPart
{
    PUBLISHED

public:
    // The last pixels of the width are the two lines that part the gutter from the text.
    static constexpr int kSeparatorWidth = 2;

    explicit TRizoZidezaGutter(TCustomRizoEdit* edit = nullptr);

    // As shown: 0 when the editor paints no gutter, and wide enough for line numbers that are painted on it.
    int GetWidth() const;
    int GetOwnWidth() const { return width_; }
    void SetWidth(int width);
    // The blank strip between the gutter and the text.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent);
    TColor GetBackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TImageList& GetImages();

    TBrush Brush;
    TPen Pen;
    TRizoGutterBackground Background;
    TNotifyEvent OnChange;

private:
    void Changed();
    // Empty while the pictures are the standard ones.
    AnsiString GetImageData();
    void SetImageData(std::string_view data);

    int width_ = 32;
    int indent_ = 0;
    TColor backColor_ = clWindow;
    std::optional<TImageList> images_; // loaded on first use
    bool imagesChanged_ = false;
};

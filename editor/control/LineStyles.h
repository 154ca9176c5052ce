// The looks that whole lines can be given, such as that of a breakpoint. A source refers to one by its index.
#pragma once

#include "toolkit/core/Collection.h"
#include "toolkit/graphics/Color.h"

class TCustomRizoEdit;

class TRizoLineStyle : public TCollectionItem
{
    PUBLISHED

public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor color) { Set(color_, color); }
    TColor GetBackColor() const { return backColor_; }
    void SetBackColor(TColor color) { Set(backColor_, color); }
    // Among the gutter's pictures; -1 for none.
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { Set(imageIndex_, index); }
    // The style shows by its picture alone.
    bool GetIgnoreColors() const { return ignoreColors_; }
    void SetIgnoreColors(bool ignore) { Set(ignoreColors_, ignore); }

    AnsiString Name;

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Changed();
    }

    TColor color_ = clWindow;
    TColor backColor_ = clHighlight;
    int imageIndex_ = -1;
    bool ignoreColors_ = false;
};

class TRizoLineStyles : public TCollectionOf<TRizoLineStyle>
{
public:
    explicit TRizoLineStyles(TCustomRizoEdit* edit = nullptr) : edit_{edit} {}

    // Case is ignored. -1 when there is none.
    int IndexOfName(std::string_view name) const;

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomRizoEdit* edit_;
};

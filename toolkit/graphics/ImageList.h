// Numbered pictures of one size with transparent parts, for tool bars, lists and gutters.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/graphics/Bitmap.h"

class TImageListLink;

class TImageList : public TComponent
{
    PUBLISHED

public:
    explicit TImageList(TComponent* owner) : TComponent{owner} {}
    ~TImageList() override;

    void Assign(const TPersistent& source) override;

    // 16 by 16 at first. Another size empties the list.
    int GetWidth() const { return size_.Width; }
    int GetHeight() const { return size_.Height; }
    void SetSize(int width, int height);

    int GetCount() const;
    // Cuts a strip into pictures and appends them. Returns the number of the first.
    int AddMasked(const TBitmap& strip, TColor transparent);
    // Appends the program's bitmap resources of these names, which are separated by blanks or commas. They are decoded
    // when the list is first looked at, since that is much of the cost of creating a form that stays hidden.
    void AddPictures(std::string_view names);
    void Clear();

    // Nothing for a number that the list doesn't have.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream);

    // Null while the list is empty.
    HIMAGELIST GetHandle() const;
    // Stands for a list of somebody else's, such as the shell's, which is never changed or destroyed from here.
    // Null, like any change of the pictures, goes back to the list's own.
    void SetHandle(HIMAGELIST shared);

    TNotifyEvent OnChange;

private:
    friend class TImageListLink;

    void Replace(HIMAGELIST images);
    void Append(const TBitmap& strip, TColor transparent) const;
    void DecodePictures() const;

    TSize size_{16, 16};
    mutable TGdiObject<HIMAGELIST> own_;
    mutable std::vector<AnsiString> pictures_;
    HIMAGELIST shared_ = nullptr;
    std::vector<TImageListLink*> links_;
};

// A control's reference to an image list. It tells the control when the list changes, is exchanged or goes away.
class TImageListLink : NonCopyable
{
public:
    explicit TImageListLink(std::function<void()> changed) : changed_{std::move(changed)} {}
    ~TImageListLink();

    TImageList* Get() const { return images_; }
    void Set(TImageList* images);
    HIMAGELIST GetHandle() const { return images_ != nullptr ? images_->GetHandle() : nullptr; }

private:
    friend class TImageList;

    std::function<void()> changed_;
    TImageList* images_ = nullptr;
};

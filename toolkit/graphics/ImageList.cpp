#include "toolkit/graphics/ImageList.h"

#include "toolkit/core/Publish.h"

namespace {

constexpr int kGrowBy = 8;

} // namespace

PUBLISH(TImageList, TComponent, SETTER(Size, SetSize), SETTER(Pictures, AddPictures), FIELD(OnChange))

TImageList::~TImageList()
{
    while (!links_.empty())
        links_.back()->Set(nullptr);
}

void TImageList::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TImageList*>(&source);
    if (other == nullptr) {
        TComponent::Assign(source);
        return;
    }
    size_ = other->size_;
    Replace(other->GetHandle() != nullptr ? ImageList_Duplicate(other->GetHandle()) : nullptr);
}

void TImageList::SetSize(int width, int height)
{
    if (size_ == TSize{width, height})
        return;
    size_ = {width, height};
    Clear();
}

int TImageList::GetCount() const
{
    return GetHandle() != nullptr ? ImageList_GetImageCount(GetHandle()) : 0;
}

HIMAGELIST TImageList::GetHandle() const
{
    if (shared_ != nullptr)
        return shared_;
    DecodePictures();
    return own_.get();
}

int TImageList::AddMasked(const TBitmap& strip, TColor transparent)
{
    DecodePictures();
    const int first = own_ ? ImageList_GetImageCount(own_.get()) : 0;
    Append(strip, transparent);
    SetHandle(nullptr);
    return first;
}

void TImageList::AddPictures(std::string_view names)
{
    for (const AnsiString& name : SplitCommaText(names)) {
        // A wrong name is found now, while the form that gives it is being read.
        TBitmap::CheckResourceName(name);
        pictures_.push_back(name);
    }
    SetHandle(nullptr);
}

void TImageList::Append(const TBitmap& strip, TColor transparent) const
{
    if (!own_)
        own_ = TGdiObject{ImageList_Create(size_.Width, size_.Height, ILC_COLOR24 | ILC_MASK, 0, kGrowBy)};
    // The system blackens the transparent pixels of the bitmap that it is given.
    if (ImageList_AddMasked(own_.get(), strip.CopyHandle().get(), ColorToRGB(transparent)) < 0)
        throw EInvalidGraphic{};
}

void TImageList::DecodePictures() const
{
    TBitmap picture;
    for (const AnsiString& name : std::exchange(pictures_, {})) {
        picture.LoadFromResourceName(name);
        Append(picture, kResourceMaskColor);
    }
}

void TImageList::Clear()
{
    Replace(nullptr);
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const
{
    if (index >= 0 && index < GetCount())
        ImageList_Draw(GetHandle(), index, canvas.GetHandle(), x, y, ILD_TRANSPARENT);
}

// The stream holds the size of one picture, and then all of them side by side as a bitmap file.
void TImageList::SaveToStream(TStream& stream) const
{
    TBitmap strip{{size_.Width * GetCount(), size_.Height}};
    strip.GetCanvas().FillRect({0, 0, strip.GetWidth(), strip.GetHeight()}, kResourceMaskColor);
    for (int index = 0; index < GetCount(); ++index)
        Draw(strip.GetCanvas(), index * size_.Width, 0, index);
    stream.Write(&size_, sizeof size_);
    strip.SaveToStream(stream);
}

void TImageList::LoadFromStream(TStream& stream)
{
    TSize size;
    stream.ReadBuffer(&size, sizeof size);
    TBitmap strip;
    strip.LoadFromStream(stream);
    if (size.Width <= 0 || size.Height <= 0 ||
        (!strip.IsEmpty() && (size.Height != strip.GetHeight() || strip.GetWidth() % size.Width != 0)))
        throw EInvalidGraphic{};
    size_ = size;
    Clear();
    if (!strip.IsEmpty())
        AddMasked(strip, kResourceMaskColor);
}

void TImageList::SetHandle(HIMAGELIST shared)
{
    shared_ = shared;
    if (shared_ != nullptr)
        ImageList_GetIconSize(shared_, &size_.Width, &size_.Height);
    for (const TImageListLink* link : links_)
        link->changed_();
    OnChange(this);
}

void TImageList::Replace(HIMAGELIST images)
{
    // Controls use the former list until they have been told.
    pictures_.clear();
    const auto former = std::exchange(own_, TGdiObject{images});
    SetHandle(nullptr);
}

TImageListLink::~TImageListLink()
{
    if (images_ != nullptr)
        std::erase(images_->links_, this);
}

void TImageListLink::Set(TImageList* images)
{
    if (images_ != nullptr)
        std::erase(images_->links_, this);
    images_ = images;
    if (images_ != nullptr)
        images_->links_.push_back(this);
    changed_();
}

// A picture as an RTF group describes it. The group holds the data without its file header, so the header is made
// here, and the result goes to the toolkit's readers.
#pragma once

#include "editor/base/EmbeddedObject.h"
#include "editor/rtf/RtfWords.h"
#include "toolkit/graphics/Graphic.h"

#include <memory>
#include <optional>
#include <string_view>

class TRtfPicture
{
public:
    void ApplyWord(TRtfPictureWord word, int number);
    void AddData(std::string_view hexLine) { hexData_ += Trim(hexLine); }

    // Null when there is no data, or no reader for this kind. Bad data is an EInvalidGraphic.
    std::unique_ptr<TGraphic> Load() const;
    // Gives the object the picture, and the size at which it is to be shown.
    void Describe(TCustomRizoZidezaObject& object, TGraphic& picture) const;

private:
    static constexpr int kFullScale = 100;
    static constexpr int kAnisotropicMapping = 8;

    // Nothing for a side that has not been given.
    std::optional<int> ToPixels(int side) const;
    AnsiString FileHeader(int dataSize) const;

    TRtfPictureWord kind_ = pwWbitmap;
    int mappingMode_ = kAnisotropicMapping;
    TSize size_{-1, -1};
    TSize scale_{kFullScale, kFullScale};
    AnsiString hexData_;
};

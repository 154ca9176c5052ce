// Reading the fixed records of picture files, which may be cut off and need not be aligned.
#pragma once

#include "toolkit/graphics/Graphic.h"

#include <cstring>
#include <string_view>

template <class Record>
Record ReadRecord(std::string_view bytes)
{
    if (bytes.size() < sizeof(Record))
        throw EInvalidGraphic{};
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

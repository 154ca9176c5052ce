#include "toolkit/core/Stream.h"

#include "toolkit/core/Exception.h"

#include <algorithm>

void TStream::ReadBuffer(void* buffer, std::size_t size)
{
    if (Read(buffer, size) != size)
        throw EStreamError{"Unexpected end of stream"};
}

AnsiString TStream::ReadToEnd()
{
    const std::size_t size = GetSize();
    AnsiString bytes(size - std::min(GetPosition(), size), '\0');
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t size)
{
    const std::size_t count = bytes_.copy(static_cast<char*>(buffer), size, position_);
    position_ += count;
    return count;
}

void TMemoryStream::Write(const void* data, std::size_t size)
{
    bytes_.replace(position_, size, static_cast<const char*>(data), size);
    position_ += size;
}

void TMemoryStream::SetPosition(std::size_t position)
{
    position_ = std::min(position, bytes_.size());
}

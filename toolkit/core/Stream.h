// Byte streams. A write is complete or it throws; only a read may come up short, at the end of the stream.
// toolkit/core/Files.h has the stream over a file.
#pragma once

#include "toolkit/core/Object.h"
#include "toolkit/core/Strings.h"

#include <cstddef>
#include <string_view>

class TStream : public TObject
{
public:
    // Returns the number of bytes read.
    virtual std::size_t Read(void* buffer, std::size_t size) = 0;
    virtual void Write(const void* data, std::size_t size) = 0;
    virtual std::size_t GetSize() const = 0;
    virtual std::size_t GetPosition() const = 0;
    virtual void SetPosition(std::size_t position) = 0;

    // Throws EStreamError if the stream ends first.
    void ReadBuffer(void* buffer, std::size_t size);
    AnsiString ReadToEnd();
    void WriteText(std::string_view text) { Write(text.data(), text.size()); }
};

class TMemoryStream : public TStream
{
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view bytes) : bytes_{bytes} {}

    const AnsiString& GetBytes() const { return bytes_; }

    std::size_t Read(void* buffer, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;
    std::size_t GetSize() const override { return bytes_.size(); }
    std::size_t GetPosition() const override { return position_; }
    void SetPosition(std::size_t position) override; // no further than the end

private:
    AnsiString bytes_;
    std::size_t position_ = 0;
};

// Files and their names. Every failure to read or write is an EStreamError that names the file and the reason.
#pragma once

#include "toolkit/core/Stream.h"
#include "toolkit/core/Strings.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

enum TFileMode {
    fmOpenRead,
    fmOpenReadDenyWrite, // on Windows, fails while another writes to the file, and keeps writers out
    fmOpenReadWrite,
    fmCreate // empties an existing file at once: to replace one, use SaveFile
};

class TFileStream : public TStream
{
public:
    TFileStream(std::string_view fileName, TFileMode mode);

    std::size_t Read(void* buffer, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;
    std::size_t GetSize() const override;
    std::size_t GetPosition() const override;
    void SetPosition(std::size_t position) override;

private:
    void Seek(long offset, int origin) const;

    AnsiString fileName_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

// Whether there is a file, not a directory, of that name.
bool FileExists(std::string_view fileName);

// Writes a new file beside the old one and then puts it in its place. Whatever fails, or whatever `write` throws,
// the former file is kept.
void SaveFile(std::string_view fileName, const std::function<void(TStream&)>& write);
void SaveFile(std::string_view fileName, std::string_view bytes);

// Of "C:\Dir\Name.ext": "C:\Dir\", "Name.ext" and ".ext".
AnsiString ExtractFilePath(std::string_view fileName);
AnsiString ExtractFileName(std::string_view fileName);
AnsiString ExtractFileExt(std::string_view fileName);
// The extension comes with its point, or is empty.
AnsiString ChangeFileExt(std::string_view fileName, std::string_view extension);

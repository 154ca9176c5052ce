#include "toolkit/core/Files.h"

#include "toolkit/core/Exception.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <share.h>
#endif

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kCannotOpen = "Невозможно открыть файл";
constexpr std::string_view kCannotRead = "Невозможно прочитать файл";
constexpr std::string_view kCannotWrite = "Невозможно записать файл";

constexpr const char* kOpenModes[] = {"rb", "rb", "r+b", "w+b"}; // by TFileMode

[[noreturn]] void ThrowFileError(std::string_view what, std::string_view fileName, int error = errno)
{
    throw EStreamError{Format("%s \"%s\": %s", what, fileName, std::strerror(error))};
}

std::FILE* Open(const AnsiString& fileName, TFileMode mode)
{
#ifdef _WIN32
    if (mode == fmOpenReadDenyWrite)
        return _fsopen(fileName.c_str(), kOpenModes[mode], _SH_DENYWR);
#endif
    return std::fopen(fileName.c_str(), kOpenModes[mode]);
}

// The file type bits of whatever bears the name; 0 when nothing does.
unsigned TypeOf(const AnsiString& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

AnsiString UnusedNameBeside(const AnsiString& fileName)
{
    for (int number = 0;; ++number) {
        if (AnsiString name = Format("%s.~%d", fileName, number); TypeOf(name) == 0)
            return name;
    }
}

bool Rename(const AnsiString& from, const AnsiString& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void MoveOver(const AnsiString& source, const AnsiString& target)
{
    if (Rename(source, target))
        return;

    // On Windows, rename never replaces: the old file steps aside, and comes back if the new one can't follow.
    const AnsiString backup = UnusedNameBeside(target);
    if (!Rename(target, backup))
        ThrowFileError(kCannotWrite, target);
    if (!Rename(source, target)) {
        const int error = errno;
        Rename(backup, target);
        ThrowFileError(kCannotWrite, target, error);
    }
    std::remove(backup.c_str());
}

std::size_t NameStart(std::string_view fileName)
{
    const auto separator = fileName.find_last_of("\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

std::size_t ExtensionStart(std::string_view fileName)
{
    const auto point = fileName.rfind('.');
    return point == std::string_view::npos || point < NameStart(fileName) ? fileName.size() : point;
}

} // namespace

TFileStream::TFileStream(std::string_view fileName, TFileMode mode)
    : fileName_{fileName}, file_{Open(fileName_, mode), std::fclose}
{
    if (!file_ || TypeOf(fileName_) == S_IFDIR)
        ThrowFileError(kCannotOpen, fileName_, file_ ? EISDIR : errno);
}

std::size_t TFileStream::Read(void* buffer, std::size_t size)
{
    const std::size_t count = std::fread(buffer, 1, size, file_.get());
    if (std::ferror(file_.get()) != 0)
        ThrowFileError(kCannotRead, fileName_);
    return count;
}

void TFileStream::Write(const void* data, std::size_t size)
{
    // The C library wants a seek between reading and writing. Flushing reports a full disk now, not silently on
    // closing.
    Seek(0, SEEK_CUR);
    if (size != 0 && (std::fwrite(data, 1, size, file_.get()) != size || std::fflush(file_.get()) != 0))
        ThrowFileError(kCannotWrite, fileName_);
}

std::size_t TFileStream::GetSize() const
{
    const std::size_t position = GetPosition();
    Seek(0, SEEK_END);
    const std::size_t size = GetPosition();
    Seek(static_cast<long>(position), SEEK_SET);
    return size;
}

std::size_t TFileStream::GetPosition() const
{
    const long position = std::ftell(file_.get());
    if (position < 0)
        ThrowFileError(kCannotRead, fileName_);
    return static_cast<std::size_t>(position);
}

void TFileStream::SetPosition(std::size_t position)
{
    Seek(static_cast<long>(position), SEEK_SET);
}

void TFileStream::Seek(long offset, int origin) const
{
    if (std::fseek(file_.get(), offset, origin) != 0)
        ThrowFileError(kCannotRead, fileName_);
}

bool FileExists(std::string_view fileName)
{
    return TypeOf(AnsiString{fileName}) == S_IFREG;
}

void SaveFile(std::string_view fileName, const std::function<void(TStream&)>& write)
{
    const AnsiString target{fileName};
    if (TypeOf(target) != 0) {
        // Renaming would also replace a file that is read-only.
        const TFileStream writable{target, fmOpenReadWrite};
    }

    const AnsiString temporary = UnusedNameBeside(target);
    try {
        {
            TFileStream stream{temporary, fmCreate};
            write(stream);
        }
        MoveOver(temporary, target);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

void SaveFile(std::string_view fileName, std::string_view bytes)
{
    SaveFile(fileName, [bytes](TStream& stream) { stream.WriteText(bytes); });
}

AnsiString ExtractFilePath(std::string_view fileName)
{
    return AnsiString{fileName.substr(0, NameStart(fileName))};
}

AnsiString ExtractFileName(std::string_view fileName)
{
    return AnsiString{fileName.substr(NameStart(fileName))};
}

AnsiString ExtractFileExt(std::string_view fileName)
{
    return AnsiString{fileName.substr(ExtensionStart(fileName))};
}

AnsiString ChangeFileExt(std::string_view fileName, std::string_view extension)
{
    return AnsiString{fileName.substr(0, ExtensionStart(fileName))}.append(extension);
}

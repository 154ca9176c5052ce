// Readers of a file's version resource. The file may be anyone's, so no length in the resource is trusted.
#pragma once

#include <windows.h>

#include <cstdint>

struct TRANSLATION
{
    WORD langID;
    WORD charset;
};

// The fixed part of the resource, read once. All values are 0 when the file has none.
class CModuleVersion
{
public:
    explicit CModuleVersion(const char* fileName) : bOk{Init(fileName)} {}

    explicit operator bool() const { return bOk; }

    std::uint64_t GetFileVersion() const;
    std::uint64_t GetProductVersion() const;
    DWORD GetType() const { return vsFileInfo.dwFileType; }
    DWORD GetOS() const { return vsFileInfo.dwFileOS; }
    DWORD GetFlags() const { return vsFileInfo.dwFileFlags; }
    TRANSLATION GetTranslation() const { return tTransl; }

protected:
    // True when the fixed part is there and carries its signature.
    bool Init(const char* fileName);

private:
    static constexpr WORD kDefaultCodePage = 1252;

    VS_FIXEDFILEINFO vsFileInfo{};
    TRANSLATION tTransl{LANG_NEUTRAL, kDefaultCodePage};
    bool bOk; // last, since its initialiser fills the others
};

// Gives one string value of the first translation, cut to fit; "VersionLanguage" gives that language's name.
// FALSE only for a file without a version resource: a missing value is an empty text.
BOOL GetVersionString(const char* fileName, const char* valueName, char* buffer, DWORD bufferSize);

// Settings as named texts in sections, kept in an ini file or in the registry. What is missing or unreadable gives the
// fallback; a write that fails is an ESystemError.
#pragma once

#include "toolkit/core/Object.h"
#include "toolkit/core/Strings.h"

#include <windows.h>

#include <string_view>

class TCustomIniFile : public TObject
{
public:
    virtual AnsiString ReadString(std::string_view section, std::string_view name, std::string_view fallback) const = 0;
    virtual void WriteString(std::string_view section, std::string_view name, std::string_view text) = 0;
    virtual void EraseSection(std::string_view section) = 0;

    // As decimal text; a boolean is 0 or 1.
    int ReadInteger(std::string_view section, std::string_view name, int fallback) const;
    void WriteInteger(std::string_view section, std::string_view name, int number);
};

// A file name without a directory means the Windows directory.
class TIniFile : public TCustomIniFile
{
public:
    explicit TIniFile(std::string_view fileName) : fileName_{fileName} {}

    AnsiString ReadString(std::string_view section, std::string_view name, std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view name, std::string_view text) override;
    void EraseSection(std::string_view section) override;

private:
    void Write(std::string_view section, const char* name, const char* text);

    AnsiString fileName_;
};

// A section is a subkey of the path, or, if it begins with a backslash, of the root.
class TRegIniFile : public TCustomIniFile
{
public:
    // Creates the key under the current user if it is missing.
    explicit TRegIniFile(std::string_view path);
    void SetRoot(HKEY root) { root_ = root; }

    AnsiString ReadString(std::string_view section, std::string_view name, std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view name, std::string_view text) override;
    void EraseSection(std::string_view section) override;

private:
    AnsiString PathOf(std::string_view section) const;

    HKEY root_ = HKEY_CURRENT_USER;
    AnsiString path_;
};

#include "toolkit/system/IniFile.h"

#include "toolkit/system/Registry.h"
#include "toolkit/system/SystemError.h"

int TCustomIniFile::ReadInteger(std::string_view section, std::string_view name, int fallback) const
{
    return StrToIntDef(ReadString(section, name, {}), fallback);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view name, int number)
{
    WriteString(section, name, IntToStr(number));
}

AnsiString TIniFile::ReadString(std::string_view section, std::string_view name, std::string_view fallback) const
{
    // The system would trim the fallback, so it is given one that no line can hold.
    constexpr const char* kMissing = "\n.";
    constexpr DWORD kLongestValue = 0xFFFF;
    AnsiString text(kLongestValue, '\0');
    text.resize(GetPrivateProfileStringA(AnsiString{section}.c_str(), AnsiString{name}.c_str(), kMissing, text.data(),
                                         kLongestValue, fileName_.c_str()));
    return AnsiString{text == kMissing ? fallback : text};
}

void TIniFile::WriteString(std::string_view section, std::string_view name, std::string_view text)
{
    // Reading takes one pair of quotes off.
    const bool quoted = text.size() > 1 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
    Write(section, AnsiString{name}.c_str(), Format(quoted ? "\"%s\"" : "%s", text).c_str());
}

void TIniFile::EraseSection(std::string_view section)
{
    Write(section, nullptr, nullptr);
}

void TIniFile::Write(std::string_view section, const char* name, const char* text)
{
    if (WritePrivateProfileStringA(AnsiString{section}.c_str(), name, text, fileName_.c_str()) != FALSE)
        return;
    const DWORD error = GetLastError();
    throw ESystemError{Format("Невозможно записать файл \"%s\"", fileName_), error};
}

TRegIniFile::TRegIniFile(std::string_view path) : path_{path}
{
    TRegistryKey::OpenForWriting(root_, path_);
}

AnsiString TRegIniFile::ReadString(std::string_view section, std::string_view name, std::string_view fallback) const
{
    return TRegistryKey::OpenForReading(root_, PathOf(section)).ReadString(name).value_or(AnsiString{fallback});
}

void TRegIniFile::WriteString(std::string_view section, std::string_view name, std::string_view text)
{
    TRegistryKey::OpenForWriting(root_, PathOf(section)).WriteString(name, text);
}

void TRegIniFile::EraseSection(std::string_view section)
{
    TRegistryKey::Delete(root_, PathOf(section));
}

AnsiString TRegIniFile::PathOf(std::string_view section) const
{
    return section.starts_with('\\') ? AnsiString{section} : Format("%s\\%s", path_, section);
}

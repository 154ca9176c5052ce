// Windows converts between the two text formats by the code page of the keyboard layout that was active at the copy,
// which garbles Russian text copied under an English layout. So text is converted here, in both directions.
#include "toolkit/system/Clipboard.h"

#include "toolkit/system/Handle.h"

#include <cstring>

namespace {

// Clipboard viewers open it for a moment after every change.
bool OpenPatiently(HWND window)
{
    constexpr int kRetries = 5;
    constexpr DWORD kPauseMs = 20;
    for (int retry = 0; OpenClipboard(window) == FALSE; ++retry) {
        if (retry == kRetries)
            return false;
        Sleep(kPauseMs);
    }
    return true;
}

} // namespace

TClipboard::TClipboard(HWND window) : open_{OpenPatiently(window)} {}

TClipboard::~TClipboard()
{
    const DWORD error = GetLastError();
    if (open_)
        CloseClipboard();
    SetLastError(error);
}

bool TClipboard::Clear()
{
    return open_ && EmptyClipboard() != FALSE;
}

bool TClipboard::Write(UINT format, std::string_view bytes)
{
    if (!open_)
        return false;
    UniqueResource<HGLOBAL, GlobalFree> block{GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size())};
    void* memory = block ? GlobalLock(block.get()) : nullptr;
    if (memory == nullptr)
        return false;
    std::memcpy(memory, bytes.data(), bytes.size());
    GlobalUnlock(block.get());
    // On success the block is the system's.
    return SetClipboardData(format, block.get()) != nullptr && block.release() != nullptr;
}

AnsiString TClipboard::Read(UINT format) const
{
    const HANDLE block = open_ ? GetClipboardData(format) : nullptr;
    const auto* memory = static_cast<const char*>(block != nullptr ? GlobalLock(block) : nullptr);
    if (memory == nullptr)
        return {};
    const ScopeExit unlock{[block] { GlobalUnlock(block); }};
    return {memory, GlobalSize(block)};
}

bool TClipboard::SetText(std::string_view text)
{
    const AnsiString terminated = AnsiString{text} + '\0';
    std::wstring wide(terminated.size(), L'\0');
    MultiByteToWideChar(CP_ACP, 0, terminated.data(), Length(terminated), wide.data(), Length(terminated));
    return Clear() && Write(CF_TEXT, terminated) &&
           Write(CF_UNICODETEXT, {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
}

AnsiString TClipboard::GetText() const
{
    const AnsiString bytes = Read(CF_UNICODETEXT);
    AnsiString text(bytes.size(), '\0');
    WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(bytes.data()), Length(bytes) / 2, text.data(),
                        Length(text), nullptr, nullptr);
    text.resize(std::strlen(text.c_str()));
    return text;
}

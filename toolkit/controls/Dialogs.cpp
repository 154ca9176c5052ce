#include "toolkit/controls/Dialogs.h"

#include "toolkit/controls/ModalScope.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

#include <commdlg.h>

#include <algorithm>

namespace {

constexpr std::pair<TOpenOption, DWORD> kOpenFlags[] = {
    {ofOverwritePrompt, OFN_OVERWRITEPROMPT},
    {ofHideReadOnly, OFN_HIDEREADONLY},
    {ofPathMustExist, OFN_PATHMUSTEXIST},
    {ofEnableSizing, OFN_ENABLESIZING},
};

const char* TextOrNull(const AnsiString& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// The library of the file dialogs brings the printers' with it, and a program that imports it starts several
// milliseconds later. It is loaded when the first dialog opens instead.
struct TFileDialogCalls
{
    decltype(&GetSaveFileNameA) Save = nullptr;
    decltype(&CommDlgExtendedError) LastError = nullptr;
};

template <class TFunction>
void Bind(TFunction*& pointer, HMODULE library, const char* name)
{
    pointer = reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// From the system's folder only: the program's own folder, which the search for a bare name reads first, may hold
// anything.
HMODULE LoadSystemLibrary(const char* name)
{
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryA((AnsiString{folder} + '\\' + name).c_str());
}

const TFileDialogCalls& FileDialogCalls()
{
    static const TFileDialogCalls calls = [] {
        TFileDialogCalls bound;
        if (const HMODULE library = LoadSystemLibrary("comdlg32.dll")) {
            Bind(bound.Save, library, "GetSaveFileNameA");
            Bind(bound.LastError, library, "CommDlgExtendedError");
        }
        return bound;
    }();
    return calls;
}

} // namespace

PUBLISH(TSaveDialog, TComponent, FIELD(Title), FIELD(FileName), FIELD(DefaultExt), FIELD(Filter), FIELD(Options))

int ShowMessageBox(std::string_view text, std::string_view caption, UINT flags)
{
    return ShowMessageBox(DialogOwner(), text, caption, flags);
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags)
{
    const TModalScope scope{owner};
    return MessageBoxA(owner, AnsiString{text}.c_str(), AnsiString{caption}.c_str(), flags);
}

bool TSaveDialog::Execute()
{
    AnsiString filter = Filter.empty() ? Filter : Filter + '|';
    std::ranges::replace(filter, '|', '\0');
    char fileName[MAX_PATH] = {};
    FileName.copy(fileName, sizeof fileName - 1);

    OPENFILENAMEA request{.lStructSize = sizeof request,
                          .hwndOwner = DialogOwner(),
                          .lpstrFilter = TextOrNull(filter),
                          .nFilterIndex = filterIndex_,
                          .lpstrFile = fileName,
                          .nMaxFile = sizeof fileName,
                          .lpstrTitle = TextOrNull(Title),
                          .Flags = OFN_EXPLORER | OFN_NOCHANGEDIR,
                          .lpstrDefExt = TextOrNull(DefaultExt)};
    for (const auto& [option, flag] : kOpenFlags)
        request.Flags |= Options.Contains(option) ? flag : 0;

    const TFileDialogCalls& calls = FileDialogCalls();
    if (calls.Save == nullptr || calls.LastError == nullptr)
        throw Exception{Format("Невозможно открыть окно выбора файла (код ошибки 0x%04X)", GetLastError())};
    const TModalScope scope{request.hwndOwner};
    if (!calls.Save(&request)) {
        if (const DWORD error = calls.LastError(); error != 0)
            throw Exception{Format("Невозможно открыть окно выбора файла (код ошибки 0x%04X)", error)};
        return false;
    }
    FileName = fileName;
    filterIndex_ = request.nFilterIndex;
    return true;
}

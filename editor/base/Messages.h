// The editor library's messages. Each is looked up in the program's string table (resources/EditorMessages.rc)
// when it is used, so it can be translated there; the text given here serves where there is no such table.
#pragma once

#include "toolkit/core/Strings.h"

#include <cstdint>
#include <string_view>

struct TResString
{
    std::uint16_t Id;
    std::string_view Text;
};

AnsiString LoadResString(const TResString& message);

namespace Rizoconsts {

inline constexpr TResString SListIndexError{65520, "List Index out of bounds Index: %d"};
inline constexpr TResString SInvalidTabError{65521, "Invalid Tab Stop"};
inline constexpr TResString sStringsExpected{65522, "Strings can't be nil"};
inline constexpr TResString sUnknownRegType{65523, "Unknown Registry Type"};
inline constexpr TResString sWrongEditSource{65524, "The instance of %s expected"};
inline constexpr TResString sCaseSensitive{65525, "CaseSensitive"};
inline constexpr TResString sFindText{65526, "Find Text"};
inline constexpr TResString sEmptySel{65527, "Tried to search selected text but no text is selected"};
inline constexpr TResString sNotFound{65528, "Search string '%s' not found"};
inline constexpr TResString sReplace{65529, "Replace this occurence of '%s'?"};
inline constexpr TResString sUnsupportedGraphicFormat{65530, "Unsupported graphic format : %s"};
inline constexpr TResString sUndoMenu{65531, "&Undo"};
inline constexpr TResString sRedoMenu{65532, "&Redo"};
inline constexpr TResString sCutMenu{65533, "Cu&t"};
inline constexpr TResString sCopyMenu{65534, "&Copy"};
inline constexpr TResString sPasteMenu{65535, "&Paste"};
inline constexpr TResString sDeleteMenu{65504, "&Delete"};
inline constexpr TResString sSelectAllMenu{65505, "Se&lect All"};

} // namespace Rizoconsts

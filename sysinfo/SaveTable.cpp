#include "sysinfo/SaveTable.h"

#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxColumns = 256;
constexpr int kCellBufferSize = 512;

using TRow = std::vector<AnsiString>;

// A rule is a line of empty cells that are filled with its stroke.
struct TLineStyle
{
    std::string_view Left;
    std::string_view Between;
    std::string_view Right;
    char Fill = ' ';
};

struct TFrame
{
    TLineStyle Text;
    std::optional<TLineStyle> Top;
    std::optional<TLineStyle> Middle;
    std::optional<TLineStyle> Bottom;
};

constexpr TLineStyle kAsciiRule{"+-", "-+-", "-+", '-'};

constexpr TFrame kNoFrame{{"", "   ", ""}, {}, {}, {}};
constexpr TFrame kAsciiFrame{{"| ", " | ", " |"}, kAsciiRule, kAsciiRule, kAsciiRule};
constexpr TFrame kBoxFrame{
    {"\xB3 ", " \xB3 ", " \xB3"},
    TLineStyle{"\xDA\xC4", "\xC4\xC2\xC4", "\xC4\xBF", '\xC4'},
    TLineStyle{"\xC3\xC4", "\xC4\xC5\xC4", "\xC4\xB4", '\xC4'},
    TLineStyle{"\xC0\xC4", "\xC4\xC1\xC4", "\xC4\xD9", '\xC4'},
};

const TFrame& FrameOf(TTableDecoration decoration)
{
    switch (decoration) {
    case tdBoxFrame: return kBoxFrame;
    case tdAsciiFrame: return kAsciiFrame;
    default: return kNoFrame;
    }
}

TRow ReadCaptions(HWND listView)
{
    TRow captions;
    for (int index = 0; index < kMaxColumns; ++index) {
        char text[kCellBufferSize] = {};
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = kCellBufferSize;
        if (!SendMessageA(listView, LVM_GETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)))
            break;
        captions.emplace_back(column.pszText);
    }
    return captions;
}

AnsiString ReadCell(HWND listView, int row, int column)
{
    char text[kCellBufferSize] = {};
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kCellBufferSize;
    // The control may point at a text of its own instead of filling the buffer.
    if (!SendMessageA(listView, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) || !item.pszText)
        return {};
    return AnsiString{std::string_view{item.pszText}.substr(0, kCellBufferSize - 1)};
}

// The captions are the first row.
std::vector<TRow> ReadRows(HWND listView)
{
    std::vector<TRow> rows{ReadCaptions(listView)};
    const int columnCount = static_cast<int>(rows.front().size());
    const int itemCount = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
    for (int item = 0; item < itemCount; ++item) {
        TRow& row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            row.push_back(ReadCell(listView, item, column));
    }
    return rows;
}

void ConvertToDos(std::span<TRow> rows)
{
    for (TRow& row : rows) {
        for (AnsiString& cell : row)
            CharToOemA(cell.c_str(), cell.data());
    }
}

std::vector<size_t> ColumnWidths(std::span<const TRow> rows)
{
    std::vector<size_t> widths(rows.front().size());
    for (const TRow& row : rows) {
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    return widths;
}

AnsiString FormatLine(const TRow& cells, std::span<const size_t> widths, const TLineStyle& style)
{
    AnsiString line{style.Left};
    for (size_t column = 0; column < cells.size(); ++column) {
        if (column > 0)
            line += style.Between;
        line.append(cells[column]).append(widths[column] - cells[column].size(), style.Fill);
    }
    return line.append(style.Right).append(kLineBreak);
}

AnsiString FormatTable(std::span<const TRow> rows, const TFrame& frame)
{
    const std::vector<size_t> widths = ColumnWidths(rows);
    const auto rule = [&widths](const std::optional<TLineStyle>& style) {
        return style ? FormatLine(TRow(widths.size()), widths, *style) : AnsiString{};
    };

    AnsiString table = rule(frame.Top) + FormatLine(rows.front(), widths, frame.Text) + rule(frame.Middle);
    for (const TRow& row : rows.subspan(1))
        table += FormatLine(row, widths, frame.Text);
    return table + rule(frame.Bottom);
}

bool WriteWholeFile(const char* fileName, std::string_view bytes)
{
    UniqueHandle file = AdoptFileHandle(
        CreateFileA(fileName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A full disk or a lost share may show only when the cache is written out.
    return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size() &&
           FlushFileBuffers(file.get()) && CloseHandle(file.release());
}

} // namespace

BOOL SaveListView(HWND listView, const char* fileName, TTableCodePage codePage, TTableDecoration decoration)
{
    std::vector<TRow> rows = ReadRows(listView);
    if (codePage == tcpDos)
        ConvertToDos(rows);
    return WriteWholeFile(fileName, FormatTable(rows, FrameOf(decoration)));
}

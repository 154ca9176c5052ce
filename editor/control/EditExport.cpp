// The text with its highlighting, handed to an exporter line by line in runs of one style.
#include "editor/control/CustomEdit.h"
#include "editor/rtf/Exporter.h"
#include "toolkit/core/Files.h"

void TCustomRizoEdit::SaveToFmtFile(std::string_view fileName, TRizoExporterClass exporterClass)
{
    AnsiString name{fileName};
    {
        // The exporter is told the new name, but the source keeps it only once the file is there.
        const ValueGuard naming{GetEditSource().FileName, name};
        SaveFile(name, [&](TStream& stream) { SaveToFmtStream(stream, false, exporterClass); });
    }
    GetEditSource().FileName = std::move(name);
}

void TCustomRizoEdit::SaveToFmtStream(TStream& stream, bool selectionOnly, TRizoExporterClass exporterClass)
{
    GetEditSource().ParseToString(LineCount() - 1);
    const auto exporter = exporterClass.Create(stream, GetFont());
    exporter->FileName = GetEditSource().FileName;

    if (!selectionOnly) {
        exporter->OnProgress = OnFileSave;
        exporter->LineCount = LineCount();
        SaveFmtLines(*exporter, {0, 0, MaxInt, LineCount() - 1});
    } else if (GetSelType() == slStream) {
        TRect range = GetSelRect();
        range.Bottom = range.Top + SelStrings.GetCount() - 1;
        SaveFmtLines(*exporter, range);
    }
    exporter->Flush();
}

void TCustomRizoEdit::SaveFmtLines(TCustomRizoExporter& exporter, const TRect& range)
{
    for (int line = range.Top; line <= range.Bottom; ++line) {
        const bool first = line == range.Top;
        const TSpan columns{first ? range.Left : 0, line == range.Bottom ? range.Right : MaxInt};
        // A piece from within one line is no line of its own.
        if (!first || columns.End == MaxInt)
            NewFmtLine(exporter, first, columns.End == 0);
        SaveFmtRuns(exporter, line, columns);
    }
}

void TCustomRizoEdit::SaveFmtRuns(TCustomRizoExporter& exporter, int line, TSpan columns)
{
    const AnsiString text = GetLines().GetStr(line);
    const auto styleAt = [&](int index) { return GetLines().GetData(line, index + 1); };
    const int end = std::min(GetRealChar(columns.End, line), Length(text));
    for (int start = GetRealChar(std::max(columns.Start, 0), line), next = 0; start < end; start = next) {
        next = start + 1;
        if (text[start] == kObjectChar) {
            SaveFmtObject(exporter, styleAt(start));
            continue;
        }
        while (next < end && text[next] != kObjectChar && styleAt(next) == styleAt(start))
            ++next;
        SaveFmtString(exporter, std::string_view{text}.substr(start, next - start), styleAt(start), nullptr);
    }
}

void TCustomRizoEdit::NewFmtLine(TCustomRizoExporter& exporter, bool first, bool /*emptyLast*/)
{
    exporter.NewLine(nullptr, first);
}

void TCustomRizoEdit::SaveFmtString(TCustomRizoExporter& exporter, std::string_view text, TTokenWord style,
                                    const TCustomRizoZidezaObject* /*object*/)
{
    if (text.empty())
        return;
    const TTokenLook look = GetPainter().GetFontAndColor(style);
    TCustomRizoZidezaAttributes attributes;
    attributes.SetColor(look.Color);
    // So that an exporter can leave the ordinary background out.
    attributes.SetBkColor(look.BkColor == GetColor() ? clNone : look.BkColor);
    attributes.SetStyle(look.FontStyle);
    exporter.WriteString(text, &attributes, nullptr);
}

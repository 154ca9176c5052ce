// The base of writers of formatted text. An editor walks its text and hands each run to one of these.
#pragma once

#include "editor/rtf/Importer.h"

class TCustomRizoExporter : public TObject
{
public:
    // Both must outlive the exporter.
    TCustomRizoExporter(TStream& stream, const TFont& font) : stream_{stream}, font_{font} {}

    // Comes before the runs of a line. The paragraph may be null.
    virtual void NewLine(const TCustomRizoParagraph* paragraph, bool first) = 0;
    // A run of text with its attributes, or an object.
    virtual void WriteString(std::string_view text, const TCustomRizoZidezaAttributes* attributes,
                             const TCustomRizoZidezaObject* object) = 0;
    virtual void Flush() {}

    TRizoProgressEvent OnProgress;
    // Known only when a whole text is exported.
    int LineCount = 0;
    AnsiString FileName;

protected:
    void DoProgress(int position, int maximum) { OnProgress(this, position, maximum); }

    TStream& stream_;
    const TFont& font_;
};

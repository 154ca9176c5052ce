// The bases of readers of formatted text. A reader delivers a document piece by piece through OnParseText:
//
//   a run of text               the text and its attributes; a line break within a paragraph is such a run
//   the end of a paragraph      a line break and the paragraph
//   the first paragraph's look  no text, and the paragraph
//   a picture                   no text, and the object
//
// What is not named is null, and all of it lasts only for the call.
#pragma once

#include "editor/base/Attributes.h"
#include "editor/base/EmbeddedObject.h"
#include "editor/base/Paragraph.h"
#include "toolkit/core/Event.h"
#include "toolkit/core/Stream.h"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

using TRizoParseTextEvent = TEvent<TObject*, std::string_view, const TCustomRizoZidezaAttributes*,
                                   const TCustomRizoParagraph*, const TCustomRizoZidezaObject*>;
// The sender, the position and the maximum.
using TRizoProgressEvent = TEvent<TObject*, int, int>;

class TCustomRizoImporter : public TObject
{
public:
    // A descendant hides this with its own.
    static bool IsValidStream(TStream& /*stream*/) { return false; }

    virtual void ParseStream(TStream& stream) = 0;
    void ParseString(std::string_view text);

    TRizoParseTextEvent OnParseText;
    TRizoProgressEvent OnProgress;

protected:
    virtual void DoParseText(std::string_view text, const TCustomRizoZidezaAttributes* attributes,
                             const TCustomRizoParagraph* paragraph, const TCustomRizoZidezaObject* object);
    void DoProgress(int position, int maximum) { OnProgress(this, position, maximum); }

    // Undoes the escapes of a backslash and of the braces, and drops one leading blank if asked to.
    static AnsiString RemoveSlash(std::string_view text, bool dropBlank);
};

// What one group changes in the character format of the groups around it.
struct TRizoRtfRecord
{
    static constexpr int kAnyLevel = -1;
    static constexpr int kNoSize = -1;

    int Level = kAnyLevel;
    bool StyleSet = false; // with neither style on nor off: no style at all
    TFontStyles StyleOn{};
    TFontStyles StyleOff{};
    TColor Color = clNone;
    int Size = kNoSize;
    std::optional<TColor> BkColor{};
    AnsiString FontName{};
    TFontCharset Charset = 0;
    std::optional<TRizoScriptStyle> Script{};
    AnsiString Url{};
};

// Adds the stack of character formats that nested groups need.
class TCustomRizoImporterEx : public TCustomRizoImporter
{
public:
    // The font for text that names none; without one, Times New Roman of 10 points.
    explicit TCustomRizoImporterEx(const TFont* font = nullptr);

protected:
    // Forgets the formats of the former document.
    void ResetFormats();
    void Push(int level) { stack_.push_back({.Level = level}); }
    // Removes the topmost record of that level.
    void Pop(int level);
    // The record to change; an empty stack is given one.
    TRizoRtfRecord& TopRecord();

    void WriteFontColor(TColor color) { TopRecord().Color = color; }
    void WriteColor(TColor color) { TopRecord().BkColor = color; }
    void WriteFontName(std::string_view name, TFontCharset charset);
    void WriteFontSize(int size) { TopRecord().Size = size; }
    void WriteFontStyle(TFontStyle style, bool on);
    void WriteScriptStyle(TRizoScriptStyle script, bool on) { TopRecord().Script = on ? script : ssNormal; }
    void WriteUrl(std::string_view url) { TopRecord().Url = url; }
    void WriteParagraphAlign(TRizoAlignment alignment) { paragraph_.SetAlignment(alignment); }
    void WriteNumberingStyle(TRizoNumberingStyle numbering) { paragraph_.SetNumbering(numbering); }
    // Delivers a run in the current format.
    void WriteString(std::string_view text);

    // Runs before anything is delivered.
    virtual void CheckNewLine() {}
    virtual void GetCurrentAttributes(TCustomRizoZidezaAttributes& attributes);

    TCustomRizoParagraph paragraph_;
    TFont defaultFont_;

private:
    // A record applied on top of all below it. The views point into the stack or the default font.
    struct TFormat
    {
        void Apply(const TRizoRtfRecord& record);

        std::string_view FontName;
        TFontCharset Charset;
        int Size;
        TFontStyles Style{};
        TColor Color = clNone;
        TColor BkColor = clNone;
        TRizoScriptStyle Script = ssNormal;
        std::string_view Url{};
    };

    void ForgetFormatsFrom(std::size_t depth);

    std::deque<TRizoRtfRecord> stack_;
    // For the lower records that have not changed since the last run, so that deep nesting costs a run nothing.
    std::vector<TFormat> formats_;
    TCustomRizoZidezaAttributes attributes_;
};

// Reads RTF into runs of text, paragraph ends and pictures. Malformed input is read as far as it makes sense; only a
// picture that can't be loaded raises an error.
//
// The end of a paragraph is held back until something follows it, and then carries the paragraph format of that time.
// RtfImporter.cpp has the control words, RtfGroups.cpp the groups that are read as a whole.
#pragma once

#include "editor/rtf/Importer.h"
#include "editor/rtf/RtfParser.h"
#include "editor/rtf/RtfWords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class TRizoRtfImporter : public TCustomRizoImporterEx
{
public:
    using TCustomRizoImporterEx::TCustomRizoImporterEx;

    // Whether the stream begins like RTF. Rewinds it.
    static bool IsValidStream(TStream& stream);

    void ParseStream(TStream& stream) override;

protected:
    void CheckNewLine() override;
    virtual void ProcessResWord(std::string_view token, int previousToken);

private:
    // Opens a group that a reader may pass over.
    static constexpr std::string_view kOptionalGroupMark = "\\*";
    static constexpr TColor kAutomaticColor = clBlack;

    struct TFontEntry
    {
        AnsiString Name;
        TFontCharset Charset = 0;
    };

    // Is given a token's kind, its text and the number of groups that are open inside the one being read.
    using TTokenVisitor = std::function<void(int, std::string_view, int)>;

    void ProcessToken(int previousToken);
    bool ProcessGroupWord(TRtfWord word);
    bool ProcessCharacterFormat(TRtfWord word, const TRtfControlWord& control);
    bool ProcessParagraphFormat(TRtfWord word, int number, int previousToken);
    void ProcessTextWord(TRtfWord word, const TRtfControlWord& control);
    void ProcessUnicode(int code);
    void SkipFallback(int count);
    AnsiString ReadHexEscapes();
    void WriteStringEx(std::string_view text);
    void EndParagraph();
    void SelectFont(int number);
    void AssignPlainFont();
    std::optional<TColor> FindColor(int index) const;

    // They read up to the brace that closes the current group, and leave that to be read next.
    void ReadGroup(const TTokenVisitor& visit);
    void SkipGroup();
    void ParseFontTable();
    void ParseColorTable();
    void ProcessPicture();
    void ParseUrl();

    TRtfWordList<TRtfWord> resWords_{Rizortf::RtfResWords};
    TRtfWordList<TRtfPictureWord> pictureWords_{Rizortf::sPictureResWords};
    TStringList lines_;
    TRizoRtfParser parser_{nullptr};
    std::vector<TColor> colors_;
    std::map<std::int64_t, TFontEntry> fonts_; // by number, which may be anything
    AnsiString linkTarget_;                    // of the group last skipped
    // How many characters follow a Unicode character for readers that know none, in each open group.
    std::vector<int> fallbackLengths_;
    // The blank right behind a word ends the word, but one on the next line of the source is text.
    bool afterWord_ = false;
    int wordLine_ = 0;
    bool skipText_ = false;
    bool lineEndPending_ = false;
    bool firstParagraph_ = false;
    bool paragraphFormatChanged_ = false;
};

namespace Rizortfimport {

void ImportFromRtfString(std::string_view text, const TRizoParseTextEvent& onParseText);
void ImportFromRtfStream(TStream& stream, const TRizoParseTextEvent& onParseText);

} // namespace Rizortfimport

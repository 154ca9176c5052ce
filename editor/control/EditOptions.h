// The switches of the editor control, and the signatures of its events.
#pragma once

#include "editor/text/SourceTypes.h"
#include "toolkit/core/Event.h"
#include "toolkit/core/Set.h"

#include <cstdint>

class TForm;
class TStrings;

enum TRizoZidezaOption : std::uint8_t {
    eoPaintGutter,
    eoPaintMargin,
    eoPaintWrapBookmark, // the gutter marks the rows that continue a wrapped line
    eoPersistentBlocks,  // the selection outlasts caret moves and typing
    eoOverwriteBlocks,   // typing and pasting replace the selection
    eoEnableDragging,
    eoEnableSearchHighlight,
    eoEnableSelection,
    eoSelectBeyondEol,
    eoColorSelection, // selected text keeps its syntax colour
    eoWordSelection,  // the mouse selects whole words
    eoSelectFoundText,
    eoDblClickLine,
    eoForceCutCopy, // copying nothing empties the clipboard
    eoLineStyleBeyondEol,
    eoInvertLineStyle, // a line style colours the text as well as the background
    eoUseReadOnlyColor,
    eoUseDisabledColor,
    eoThumbTracking,
    eoOverwriteCaret,
    eoBreakWordsAtMargin,
    eoMoveOnRightClick,
    eoKeepColumn,
    eoCenterOnBookmark,
    eoShowScrollHint,
    eoFindTextAtCursor,
    eoCollapseButtonOnGutter,
    eoHighlightBrackets,
    eoReduceBlockSel, // a column block leaves out the column at its right edge
    eoEnTabBlock,     // Tab indents a selection of several lines
    eoPaintFormattingMarks,
};
using TRizoZidezaOptions = TSet<TRizoZidezaOption>;

inline constexpr TRizoZidezaOptions kDefaultEditOptions{
    eoPaintGutter,     eoPaintMargin,     eoOverwriteBlocks, eoEnableDragging,     eoEnableSearchHighlight,
    eoEnableSelection, eoSelectBeyondEol, eoForceCutCopy,    eoLineStyleBeyondEol, eoInvertLineStyle};

enum TRizoPageType : std::uint8_t { ptNormal, ptPageBreaks, ptPageLayout };

enum TRizoFormattingMark : std::uint8_t { fmSpace, fmTab, fmEol, fmEof };

// What the mouse is doing: selecting, dragging the selection, or ending the double click that selected a word.
enum TRizoSelState : std::uint8_t { seNone, seSel, seDrag, seWord };

// The first argument of every event is the editor.

// (command, form, modal, handled)
using TBeforeCreateDialogEvent = TEvent<TObject*, std::uint8_t, TForm*&, bool&, bool&>;
// (command, form)
using TAfterCreateDialogEvent = TEvent<TObject*, std::uint8_t, TForm*>;
// (the text to insert)
using TInsertPopupEvent = TEvent<TObject*, AnsiString&>;
// (line, index of the stored character, style), the first two from 0
using TGetDrawStyleEvent = TEvent<TObject*, int, int, std::uint16_t&>;
// (mark, the character that shows it or 0)
using TGetFmtMarkEvent = TEvent<TObject*, TRizoFormattingMark, char&>;
// (line, index of the picture under the mouse or -1)
using TClickGutterEvent = TEvent<TObject*, int, int>;
// (line, page, hint), the first two from 0
using TScrollHintEvent = TEvent<TObject*, int, int, AnsiString&>;
// (vertical, SB_* code)
using TScrollEditEvent = TEvent<TObject*, bool, int>;
using TSourceChangedEvent = TEvent<TObject*, TRizoEditSourceStates>;
// (address, handled)
using TUrlJumpEvent = TEvent<TObject*, std::string_view, bool&>;
// (word, correction, whether there is one)
using TWordAutoCorrectEvent = TEvent<TObject*, std::string_view, AnsiString&, bool&>;
// (candidates to fill in, the character typed, whether to show them)
using TAutoCompleteEvent = TEvent<TObject*, TStrings&, char, bool&>;
// (hint to fill in, the character typed, whether to show it)
using TDisplayHintEvent = TEvent<TObject*, AnsiString&, char, bool&>;

// An editor as its key maps see it: a list of bindings, and the handlers that they may call.
#pragma once

#include "editor/control/KeyList.h"

#include <cstdint>

enum TRizoKeyMapping : std::uint8_t { kmDefault, kmClassic, kmBrief, kmEpsilon, kmVisualStudio, kmOther };

class TRizoCommandTarget
{
public:
    virtual void Navigate(TRizoCommand command) = 0;
    virtual void SelectStreamBlock(TRizoCommand command) = 0;
    virtual void SelectSquareBlock(TRizoCommand command) = 0;
    virtual void ProcessKey(TRizoCommand command) = 0;
    virtual void InsertStr(TRizoCommand command) = 0;
    virtual void DeleteStr(TRizoCommand command) = 0;
    virtual void ProcessBlock(TRizoCommand command) = 0;
    virtual void UndoOrRedo(TRizoCommand command) = 0;
    virtual void Toggle(TRizoCommand command) = 0;
    virtual void ExecuteDialog(TRizoCommand command) = 0;
    virtual void FindNext(TRizoCommand command) = 0;
    virtual void InitIncrementalSearch(TRizoCommand command) = 0;
    virtual void FindBracket(TRizoCommand command) = 0;
    virtual void ShowCodeTemplates(TRizoCommand command) = 0;
    // For these two the command is the bookmark's number.
    virtual void ToggleBookMark(TRizoCommand number) = 0;
    virtual void GoToBookMark(TRizoCommand number) = 0;

    // The key that types "[" in the user's layout, with the modifiers that it needs in the high byte.
    virtual std::uint16_t GetBracketKey() const = 0;

    TRizoKeyList KeyList;

protected:
    ~TRizoCommandTarget() = default;
};

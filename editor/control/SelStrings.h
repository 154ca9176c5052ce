// An editor's selection seen as a list of lines, as they are stored. It can be cleared, but not changed otherwise.
#pragma once

#include "toolkit/core/StringList.h"

class TCustomRizoEdit;

class TRizoSelStrings : public TStrings
{
public:
    explicit TRizoSelStrings(TCustomRizoEdit& edit) : edit_{edit} {}

    int GetCount() const override;
    // What a column block or a stream within one line takes from beyond the line's end is blanks.
    AnsiString Get(int index) const override;
    // Deletes the selected text.
    void Clear() override;

    void Put(int /*index*/, std::string_view /*text*/) override {}
    void Insert(int /*index*/, std::string_view /*text*/) override {}
    void Delete(int /*index*/) override {}

private:
    TCustomRizoEdit& edit_;
};

// Snippets of code that the user calls up by name.
#pragma once

#include "toolkit/core/Collection.h"
#include "toolkit/core/StringList.h"

#include <vector>

class TRizoCodeTemplate : public TCollectionItem
{
    PUBLISHED

public:
    AnsiString Name;
    AnsiString Desc;
    // A "|" marks where the caret goes.
    TStringList Code;
};

class TRizoCodeTemplates : public TCollectionOf<TRizoCodeTemplate>
{
public:
    struct TMatches
    {
        std::vector<TRizoCodeTemplate*> Templates;
        bool Exact = false;
    };

    // Those whose names begin with the filter, or all when none does. If the first of them is named just so, it alone.
    TMatches ApplyFilter(std::string_view filter) const;
    // A line for the popup list.
    static AnsiString TemplateToString(const TRizoCodeTemplate& codeTemplate);
    // Fills the list with the matches, each with its template as its object. Returns the index of an exact one, or -1.
    int TemplateToStrings(TStrings& strings, std::string_view filter) const;

    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(std::string_view fileName);
    void SaveToFile(std::string_view fileName) const;
};

#include "editor/control/CodeTemplates.h"

#include "editor/base/Persistence.h"
#include "toolkit/core/ComponentStream.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"

#include <exception>

PUBLISH(TRizoCodeTemplate, TCollectionItem, FIELD(Name), FIELD(Desc), FIELD(Code))

TRizoCodeTemplates::TMatches TRizoCodeTemplates::ApplyFilter(std::string_view filter) const
{
    TMatches matches;
    for (TRizoCodeTemplate& candidate : *this) {
        if (AnsiSameText(std::string_view{candidate.Name}.substr(0, filter.size()), filter))
            matches.Templates.push_back(&candidate);
    }
    if (matches.Templates.empty())
        return filter.empty() ? matches : ApplyFilter("");

    matches.Exact = !filter.empty() && matches.Templates.front()->Name.size() == filter.size();
    if (matches.Exact)
        matches.Templates.resize(1);
    return matches;
}

AnsiString TRizoCodeTemplates::TemplateToString(const TRizoCodeTemplate& codeTemplate)
{
    return Format("%s|{\\b %s}", codeTemplate.Desc, codeTemplate.Name);
}

int TRizoCodeTemplates::TemplateToStrings(TStrings& strings, std::string_view filter) const
{
    const TMatches matches = ApplyFilter(filter);
    strings.Clear();
    for (TRizoCodeTemplate* match : matches.Templates)
        strings.AddObject(TemplateToString(*match), match);
    return matches.Exact ? 0 : -1;
}

// Older template files hold the bare collection, without the frame that every other persistent object is stored in,
// so that form loads as well. Where neither fits, the error is that of the framed one.
void TRizoCodeTemplates::LoadFromStream(TStream& stream)
{
    const std::size_t start = stream.GetPosition();
    std::exception_ptr framedError;
    try {
        Rizoutils::ReadPersistentFromStream(stream, *this);
        return;
    } catch (const EStreamError&) {
        framedError = std::current_exception();
    }
    stream.SetPosition(start);
    try {
        ReadComponentStream(stream, *this);
    } catch (const EStreamError&) {
        std::rethrow_exception(framedError);
    }
}

void TRizoCodeTemplates::SaveToStream(TStream& stream) const
{
    Rizoutils::WritePersistentToStream(stream, *this);
}

void TRizoCodeTemplates::LoadFromFile(std::string_view fileName)
{
    TFileStream file{fileName, fmOpenReadDenyWrite};
    LoadFromStream(file);
}

void TRizoCodeTemplates::SaveToFile(std::string_view fileName) const
{
    SaveFile(fileName, [this](TStream& file) { SaveToStream(file); });
}

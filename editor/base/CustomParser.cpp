#include "editor/base/CustomParser.h"

namespace {

std::vector<TCustomRizoParser*>& LiveParsers()
{
    static std::vector<TCustomRizoParser*>& parsers = *new std::vector<TCustomRizoParser*>; // outlives every owner
    return parsers;
}

} // namespace

TCustomRizoParser::TCustomRizoParser(TComponent* owner) : TComponent{owner}
{
    LiveParsers().push_back(this);
}

TCustomRizoParser::~TCustomRizoParser()
{
    notifiers_.BeforeDestroy(this);
    std::erase(LiveParsers(), this);
}

void TCustomRizoParser::Changed()
{
    notifiers_.SendNotification(this);
}

void TCustomRizoParser::SetDelimiters(std::string_view delimiters)
{
    if (delimiters == delimiters_)
        return;
    delimiters_ = delimiters;
    Changed();
}

const std::vector<TCustomRizoParser*>& Rizoclasses::ParserList()
{
    return LiveParsers();
}

#include "editor/control/LineStyles.h"

#include "editor/control/CustomEdit.h"
#include "toolkit/core/Publish.h"

PUBLISH(TRizoLineStyle, TCollectionItem, FIELD(Name), PROPERTY(Color).Default(clWindow),
        PROPERTY(BackColor).Default(clHighlight), PROPERTY(ImageIndex).Default(-1),
        PROPERTY(IgnoreColors).Default(false))

int TRizoLineStyles::IndexOfName(std::string_view name) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (AnsiSameText((*this)[index].Name, name))
            return index;
    }
    return -1;
}

void TRizoLineStyles::Update(TCollectionItem* /*item*/)
{
    if (edit_ != nullptr)
        edit_->Invalidate();
}

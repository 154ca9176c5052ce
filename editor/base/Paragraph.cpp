#include "editor/base/Paragraph.h"

namespace {

constexpr int kListFirstIndent = -24;
constexpr int kListLeftIndent = 48;
constexpr const char* kBullet = "·";

} // namespace

void TCustomRizoParagraph::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCustomRizoParagraph*>(&source);
    if (other == nullptr)
        return TPersistent::Assign(source);

    const UpdateGuard update{*this};
    SetNumbering(other->numbering_); // first, because it sets indents of its own
    SetLeftIndent(other->leftIndent_);
    SetFirstIndent(other->firstIndent_);
    SetRightIndent(other->rightIndent_);
    SetAlignment(other->alignment_);
    SetPageBreak(other->pageBreak_);
    SetNumber(other->number_);
}

void TCustomRizoParagraph::SetNumbering(TRizoNumberingStyle numbering)
{
    if (numbering == numbering_)
        return;
    numbering_ = numbering;
    if (numbering != nbsNone) {
        firstIndent_ = kListFirstIndent;
        leftIndent_ = kListLeftIndent;
        number_ = 1;
    }
    UpdateParagraph();
}

AnsiString TCustomRizoParagraph::GetNumberString() const
{
    if (numbering_ == nbsNumber)
        return IntToStr(number_) + '.';
    return numbering_ == nbsBullet ? kBullet : "";
}

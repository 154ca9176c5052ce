#include "editor/base/Attributes.h"
#include "editor/base/Paragraph.h"

#include <doctest/doctest.h>

namespace {

class TCountingAttributes : public TCustomRizoZidezaAttributes
{
public:
    TRizoConsistentAttrs GetConsistentAttributes() const override { return consistent_; }

    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

} // namespace

TEST_CASE("an unchanged attribute is a change until it is consistent")
{
    TCountingAttributes attributes;
    attributes.SetColor(attributes.GetColor());
    attributes.SetColor(attributes.GetColor());
    CHECK(attributes.Updates == 1);

    attributes.SetStyle({fsBold});
    attributes.SetScriptStyle(ssSubScript);
    attributes.SetScriptStyle(ssSuperScript);
    CHECK(attributes.GetConsistentAttributes() ==
          TRizoConsistentAttrs{caColor, caStyle, caBold, caScriptStyle, caSuperScript});
}

TEST_CASE("numbering indents a paragraph, but not over the indents of one that is copied")
{
    TCustomRizoParagraph list;
    list.SetNumbering(nbsBullet);
    CHECK(list.GetFirstIndent() == -24);
    CHECK(list.GetNumberString() == "\xB7");

    list.SetNumbering(nbsNumber);
    list.SetLeftIndent(5);
    list.SetNumber(3);
    TCustomRizoParagraph copy;
    copy.Assign(list);
    CHECK(copy.GetLeftIndent() == 5);
    CHECK(copy.GetNumberString() == "3.");
}

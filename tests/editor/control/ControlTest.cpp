#include "editor/base/Persistence.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/CRules.h"
#include "toolkit/core/ComponentStream.h"
#include "toolkit/core/Exception.h"

#include <richedit.h>

#include <algorithm>
#include <array>

namespace {

template <class T>
LPARAM Address(T* object)
{
    return reinterpret_cast<LPARAM>(object);
}

class TSpecialSource : public TCustomRizoEditSource
{
    using TCustomRizoEditSource::TCustomRizoEditSource;
};

class TSpecialEdit : public TCustomRizoEdit
{
    using TCustomRizoEdit::TCustomRizoEdit;

    TClassOf<TCustomRizoEditSource, TComponent*> GetEditSourceClass() const override { return ClassOf<TSpecialSource>; }
};

} // namespace

TEST_CASE_FIXTURE(TEditFixture, "The editor answers the messages of an edit control")
{
    SetText("one\ntwo words\nthree");
    CHECK(Edit.Send(EM_GETLINECOUNT) == 3);
    CHECK(Edit.Send(EM_LINEINDEX, 2) == 16);
    CHECK(Edit.Send(EM_LINEFROMCHAR, 3) == 0);
    CHECK(Edit.Send(EM_EXLINEFROMCHAR, 0, 4) == 1);
    CHECK(PointFromLParam(Edit.Send(EM_POSFROMCHAR, 0, MAKELPARAM(2, 1))) == Edit.TextToPixelPoint({2, 1}));

    CHECK(Edit.Send(EM_SETSEL, 1, 8) == 7);
    CHECK(Edit.Send(EM_GETSEL) == MAKELRESULT(1, 8));
    std::array<char, 32> buffer{};
    CHECK(Edit.Send(EM_GETSELTEXT, 0, Address(buffer.data())) == 7);
    CHECK(AnsiString{buffer.data()} == "ne\r\ntwo");

    TEXTRANGEA request{{9, 18}, buffer.data()};
    CHECK(Edit.Send(EM_GETTEXTRANGE, 0, Address(&request)) == 9);
    CHECK(AnsiString{buffer.data()} == "words\r\nth");
    CHECK(Edit.GetSelRect() == TRect{1, 0, 3, 1});

    Source.InsertString("x");
    CHECK(Edit.Send(EM_GETMODIFY) == TRUE);
    CHECK(Edit.Send(WM_UNDO) == TRUE);
    CHECK(GetText() == "one\ntwo words\nthree");

    Edit.WantReturns = false;
    CHECK(Edit.Send(WM_GETDLGCODE) == (DLGC_WANTARROWS | DLGC_WANTCHARS));

    SetText(AnsiString(70'000, 'x'));
    Edit.Send(EM_SETSEL, 0, -1);
    CHARRANGE range{};
    Edit.Send(EM_EXGETSEL, 0, Address(&range));
    CHECK(range.cpMax == 70'000);
    CHECK(Edit.Send(EM_GETSEL) == 0);
}

TEST_CASE_FIXTURE(TEditFixture, "Messages with no buffer, or out of range, write nothing that they should not")
{
    SetText("a long first line\nend");
    Edit.SelectAll();
    for (const UINT msg : {EM_GETLINE, EM_GETSELTEXT, EM_EXGETSEL, EM_EXSETSEL, EM_GETTEXTRANGE})
        CHECK(Edit.Send(msg) == 0);

    char line[] = "\4\0######";
    CHECK(Edit.Send(EM_GETLINE, 99, Address(line)) == 0);
    CHECK(Edit.Send(EM_GETLINE, 0, Address(line)) == 4);
    CHECK(AnsiString{line} == "a lo####");

    const struct
    {
        CHARRANGE Range;
        AnsiString Text;
    } cases[] = {{{16, 18}, "e\r"}, {{20, MaxInt}, "nd"}, {{5, 2}, ""}, {{-7, 2}, "a "}, {{99, 104}, ""}};
    for (const auto& [range, text] : cases) {
        AnsiString buffer(8, '#');
        TEXTRANGEA request{range, buffer.data()};
        CHECK(Edit.Send(EM_GETTEXTRANGE, 0, Address(&request)) == Length(text));
        CHECK(buffer == text + '\0' + AnsiString(7 - text.size(), '#'));
    }

    CHECK(Edit.Send(EM_LINEFROMCHAR, MaxInt) == 1);
    CHECK(Edit.Send(EM_SETSEL, 20, MaxInt) == 2);
}

TEST_CASE_FIXTURE(TEditFixture, "Source, parser and editor may be destroyed in any order")
{
    std::array order{0, 1, 2};
    do {
        auto* parser = new TRizoZidezaParser{nullptr};
        auto* source = new TRizoEditSource{nullptr};
        TRizoEdit* edit = &AddEditor();
        parser->GetRules().SetText(CRules());
        source->SetParser(parser);
        source->GetStrings().SetText("int a;");
        edit->SetEditSource(source);
        edit->SelectAll();

        std::array<TComponent*, 3> alive{parser, source, edit};
        for (const int index : order) {
            std::exchange(alive[index], nullptr)->Free();
            if (alive[0] != nullptr)
                parser->Changed();
            if (alive[1] != nullptr)
                source->InsertString("x");
            if (alive[2] != nullptr) {
                edit->Repaint();
                CHECK(edit->LineCount() == (alive[1] != nullptr ? 1 : 0));
            }
        }
    } while (std::ranges::next_permutation(order).found);
    CHECK(EditList() == std::vector<TCustomRizoEdit*>{&Edit});
}

TEST_CASE("A descendant chooses the class of its source and takes no other")
{
    TRizoEditSource plain{nullptr};
    TSpecialEdit edit{nullptr};
    CHECK(edit.GetEditSource().ClassName() == "TSpecialSource");
    CHECK_THROWS_WITH(edit.SetEditSource(&plain), "The instance of TSpecialSource expected");
}

TEST_CASE_FIXTURE(TEditFixture, "Editor and parser exchange their colours without losing any")
{
    auto& parser = *Form.CreateOwned<TRizoZidezaParser>();
    parser.GetRules().SetText(CRules());
    Edit.SetParser(&parser);
    parser.SetColorMapping(cmOcean);
    CHECK(Edit.GetColor() == clAqua);
    CHECK(Edit.Colors.GetSelBackColor() == clBlue);
    CHECK(Edit.Colors.GetSearchMatchBackColor() == clGray);

    Edit.Colors.SetSearchMatchColor(clRed);
    Edit.SetColor(clSilver);
    CHECK(parser.GetDefaultColor() == clSilver);
    CHECK(Edit.Colors.GetSearchMatchColor() == clRed);
}

TEST_CASE_FIXTURE(TEditFixture, "An editor's settings survive a stream")
{
    SetText("kept");
    Edit.SetWordWrap(true);
    Edit.SetOptions({eoEnableSelection});
    Edit.SetBlockSelMode(TRizoBlockSelMode::bsStream);
    Edit.Gutter.SetWidth(40);
    Edit.Gutter.Pen.SetWidth(5);
    Edit.Gutter.GetImages().AddPictures("RIZOBOOKMARK");
    Edit.GetDefaultPage().SetPageSize(psA5);
    Edit.LineStyles.Add().Name = "Error";
    Edit.CodeTemplates.Add().Code.SetText("for (|)");

    TMemoryStream stream;
    WriteComponentStream(stream, Edit);
    stream.SetPosition(0);
    TRizoEdit copy{nullptr};
    ReadComponentStream(stream, copy);

    CHECK(copy.GetLines().Get(0) == "kept");
    CHECK(copy.GetWordWrap());
    CHECK(copy.GetBlockSelMode() == TRizoBlockSelMode::bsStream);
    CHECK(copy.Gutter.GetWidth() == 0);
    CHECK(copy.Gutter.GetOwnWidth() == 40);
    CHECK(copy.Gutter.Pen.GetWidth() == 2);
    CHECK(copy.Gutter.GetImages().GetCount() == Edit.Gutter.GetImages().GetCount());
    CHECK(copy.GetDefaultPage().GetPageSize() == psA5);
    CHECK(copy.LineStyles.IndexOfName("ERROR") == 0);
    CHECK(copy.CodeTemplates[0].Code[0] == "for (|)");
}

TEST_CASE("Templates are filtered by the start of their names")
{
    const auto matches = [](std::string_view names, std::string_view filter) {
        TRizoCodeTemplates templates;
        for (const std::string_view name : SplitWords(names, TCharSet{" "}))
            templates.Add().Name = name;
        TStringList list;
        const int exact = templates.TemplateToStrings(list, filter);
        return TPoint{list.GetCount(), exact};
    };
    CHECK(matches("for forr if", "FOR") == TPoint{1, 0});
    CHECK(matches("for forr if", "fo") == TPoint{2, -1});
    CHECK(matches("for forr if", "x") == TPoint{3, -1});
    CHECK(matches("forr for", "for") == TPoint{2, -1});
    CHECK(matches("", "for") == TPoint{0, -1});
}

TEST_CASE("Templates are stored as every other persistent object is, and templates stored bare still load")
{
    TRizoCodeTemplates templates;
    TRizoCodeTemplate& kept = templates.Add();
    kept.Name = "for";
    kept.Code.SetText("for (|)");
    TMemoryStream saved;
    templates.SaveToStream(saved);
    TMemoryStream framed;
    Rizoutils::WritePersistentToStream(framed, templates);
    CHECK(saved.GetBytes() == framed.GetBytes());

    TMemoryStream bare;
    WriteComponentStream(bare, templates);
    for (TMemoryStream* stream : {&saved, &bare}) {
        stream->SetPosition(0);
        TRizoCodeTemplates copy;
        copy.LoadFromStream(*stream);
        REQUIRE(copy.GetCount() == 1);
        CHECK(copy[0].Name == "for");
        CHECK(copy[0].Code[0] == "for (|)");
    }

    // A stream of neither form is an error, and leaves the templates as they were.
    TMemoryStream other;
    WriteComponentStream(other, TStringList{});
    other.SetPosition(0);
    CHECK_THROWS_AS(templates.LoadFromStream(other), EStreamError);
    CHECK(templates.GetCount() == 1);
}

#include "editor/base/Colors.h"
#include "editor/base/Persistence.h"
#include "editor/syntax/ZidezaParser.h"

#include <doctest/doctest.h>

namespace {

class TClient : public TComponent
{
public:
    explicit TClient(TCustomRizoParser& parser) : TComponent{nullptr}, parser_{&parser}
    {
        parser.RegisterNotifier({this, &TClient::ParserChanged});
    }

    ~TClient() override
    {
        if (parser_)
            parser_->UnRegisterNotifier({this, &TClient::ParserChanged});
    }

    void Notification(TComponent* component, TOperation operation) override
    {
        WarnedInTime = operation == opRemove && Rizoclasses::ParserList().back() == component;
    }

    int Changes = 0;
    bool WarnedInTime = false;

private:
    void ParserChanged(TObject* /*sender*/, TNotifyRecord* /*record*/) { ++Changes; }

    TWatched<TCustomRizoParser> parser_;
};

// Like an editor's, they answer every change by sending all colours to the parser.
class TEchoingColors : public TCustomRizoZidezaColors
{
public:
    explicit TEchoingColors(TCustomRizoParser& parser) : parser_{parser} {}

    void SetSelColor(TColor color) override { Set(selColor_, color); }
    void SetSelBackColor(TColor color) override { Set(selBackColor_, color); }
    void SetSearchMatchColor(TColor color) override { Set(searchMatchColor_, color); }
    void SetSearchMatchBackColor(TColor color) override { Set(searchMatchBackColor_, color); }
    void SetReadOnlyColor(TColor color) override { Set(readOnlyColor_, color); }
    void SetDisabledColor(TColor color) override { Set(disabledColor_, color); }
    void SetInActiveSelColor(TColor color) override { Set(inActiveSelColor_, color); }
    void SetInActiveSelBackColor(TColor color) override { Set(inActiveSelBackColor_, color); }
    void SetLiveSpellColor(TColor color) override { Set(liveSpellColor_, color); }
    void SetHyperStringColor(TColor color) override { Set(hyperStringColor_, color); }
    void SetFmtMarkColor(TColor color) override { Set(fmtMarkColor_, color); }

private:
    void Set(TColor& field, TColor color)
    {
        field = color;
        parser_.UpdateColors(*this, true);
    }

    TCustomRizoParser& parser_;
};

AnsiString StyleNames(TRizoZidezaParser& parser)
{
    AnsiString names;
    for (const TRizoParserStyle& style : parser.GetStyles())
        names += style.Name + ',';
    return names;
}

std::pair<TColor, TFontStyles> FontOf(const TCustomRizoParser& parser, int token)
{
    std::pair<TColor, TFontStyles> font;
    parser.GetFont(token, font.first, font.second);
    return font;
}

} // namespace

TEST_CASE("styles follow the tokens and keep what the user gave them")
{
    TRizoZidezaParser parser{nullptr};
    parser.GetRules().SetText("Token=tstring\nToken=tident");
    TClient client{parser};
    parser.GetStyles()[0].SetFontColor(clRed);
    CHECK(client.Changes == 1);

    parser.GetRules().SetText("Token=tcomment\nToken=mine\nToken=TSTRING");
    CHECK(client.Changes == 2);
    CHECK(StyleNames(parser) ==
          "tcomment,mine,tstring,Active Selection,Inactive Selection,Search Match,Disabled Color,ReadOnly Color,");
    CHECK(FontOf(parser, 0) == std::pair{clNavy, TFontStyles{fsItalic}});
    CHECK(FontOf(parser, 1).first == clWindowText);
    CHECK(FontOf(parser, 2).first == clRed);
    CHECK(FontOf(parser, 0xFFFF).first == clNone);
    CHECK(parser.GetColor(-1) == clNone);
}

TEST_CASE("a scheme repaints the styles that it knows, and a background only those of tokens")
{
    TRizoZidezaParser parser{nullptr};
    parser.ColorChanged(clGray);
    CHECK(parser.GetDefaultColor() == clGray);
    parser.SetColorMapping(cmClassic);
    CHECK(parser.GetDefaultColor() == clNavy);

    parser.GetRules().SetText("Token=tresword\nToken=mine");
    parser.ColorChanged(clOlive);
    CHECK(parser.GetDefaultColor() == clOlive);
    CHECK(parser.GetColor(2) == clBtnFace);

    parser.SetColorMapping(cmTwilight);
    CHECK(FontOf(parser, 0) == std::pair{clAqua, TFontStyles{fsBold}});
    CHECK(parser.GetDefaultColor() == clWindowText);
    CHECK(parser.GetColor(1) == clOlive);
}

TEST_CASE("an editor's colours and the colour styles are copied whole and silently")
{
    TRizoZidezaParser parser{nullptr};
    parser.SetColorMapping(cmOcean);
    TClient client{parser};
    TEchoingColors colors{parser};

    parser.UpdateColors(colors, false);
    CHECK(colors.GetSelColor() == clAqua);
    CHECK(colors.GetSelBackColor() == clBlue);
    CHECK(colors.GetSearchMatchBackColor() == clGray);

    colors.SetReadOnlyColor(clTeal);
    CHECK(FontOf(parser, parser.GetStyles().IndexOfName("readonly color")).first == clTeal);
    CHECK(client.Changes == 0);
}

TEST_CASE("a streamed parser keeps its own colours on top of its scheme")
{
    TRizoZidezaParser written{nullptr};
    written.GetRules().SetText("Token=tnone\nToken=tstring");
    written.SetColorMapping(cmClassic);
    written.GetStyles()[1].SetColor(clRed);
    TMemoryStream stream;
    Rizoutils::WritePersistentToStream(stream, written);

    TRizoZidezaParser read{nullptr};
    stream.SetPosition(0);
    Rizoutils::ReadPersistentFromStream(stream, read);
    CHECK(StyleNames(read) == StyleNames(written));
    CHECK(read.GetColor(0) == clNavy);
    CHECK(read.GetColor(1) == clRed);
}

TEST_CASE("a parser warns its clients before it leaves the list of parsers")
{
    auto parser = std::make_unique<TRizoParser>(nullptr);
    TClient client{*parser};
    parser.reset();
    CHECK(client.WarnedInTime);
    CHECK(Rizoclasses::ParserList().empty());
}

#include "editor/control/KeyMaps.h"

#include "editor/control/KeyBlocks.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace Rizokeymap;

namespace {

struct Stroke
{
    TShiftState Shift;
    std::uint16_t Key;
};

class Recorder : public TRizoCommandTarget
{
public:
    // What the strokes call, one word each: "-" for an unbound key, nothing for the first key of a chord.
    std::string Press(const std::vector<Stroke>& strokes)
    {
        calls_.clear();
        TRizoKeyState state = ksBase;
        for (const Stroke& stroke : strokes) {
            const TRizoKeyData* binding = KeyList.FindKeyData(stroke.Key, stroke.Shift, state);
            state = binding != nullptr ? binding->NewState : ksBase;
            if (binding == nullptr)
                calls_ += "- ";
            else if (binding->Handler)
                binding->Handler(binding->Command);
        }
        return std::string{TrimRight(calls_)};
    }

    void Navigate(TRizoCommand command) override { Note("move", command); }
    void SelectStreamBlock(TRizoCommand command) override { Note("stream", command); }
    void SelectSquareBlock(TRizoCommand command) override { Note("square", command); }
    void ProcessKey(TRizoCommand command) override { Note("key", command); }
    void InsertStr(TRizoCommand command) override { Note("insert", command); }
    void DeleteStr(TRizoCommand command) override { Note("delete", command); }
    void ProcessBlock(TRizoCommand command) override { Note("block", command); }
    void UndoOrRedo(TRizoCommand command) override { Note("history", command); }
    void Toggle(TRizoCommand command) override { Note("toggle", command); }
    void ExecuteDialog(TRizoCommand command) override { Note("dialog", command); }
    void FindNext(TRizoCommand command) override { Note("again", command); }
    void InitIncrementalSearch(TRizoCommand command) override { Note("incremental", command); }
    void FindBracket(TRizoCommand command) override { Note("bracket", command); }
    void ShowCodeTemplates(TRizoCommand command) override { Note("templates", command); }
    void ToggleBookMark(TRizoCommand number) override { Note("mark", number); }
    void GoToBookMark(TRizoCommand number) override { Note("goto", number); }
    std::uint16_t GetBracketKey() const override { return BracketKey; }

    std::uint16_t BracketKey = vkOpenBracket;

private:
    void Note(std::string_view handler, int command) { calls_ += Format("%s%d ", handler, command); }

    std::string calls_;
};

} // namespace

TEST_CASE("Key maps send keys and chords to their commands")
{
    const struct
    {
        void (*Map)(TRizoCommandTarget&);
        std::vector<Stroke> Strokes;
        std::string Calls;
    } cases[] = {
        {InitializeDefaultKeys, {{kCtrl, 'K'}, {kPlain, 'B'}, {kPlain, 'B'}}, "block29 -"},
        {InitializeDefaultKeys, {{kCtrl, 'Q'}, {kCtrl, 'A'}, {kCtrl, 'A'}}, "dialog27 block44"},
        {InitializeDefaultKeys, {{kCtrl, 'K'}, {kPlain, vkDown}, {kPlain, 'B'}}, "move1 -"},
        {InitializeDefaultKeys, {{kCtrl, 'K'}, {kPlain, vkDelete}, {kPlain, vkDelete}}, "- delete3"},
        {InitializeDefaultKeys, {{kCtrl, 'K'}, {kCtrl, '7'}, {kCtrl, '7'}, {kCtrlShift, '0'}}, "mark7 goto7 mark0"},
        {InitializeDefaultKeys, {{kCtrlShift, vkHome}, {kCtrlShift | kAlt, vkPageUp}}, "stream12 square14"},
        {InitializeDefaultKeys, {{kCtrl, vkOpenBracket}, {kCtrl, 'T'}}, "bracket0 delete67"},
        {InitializeClassicKeys, {{kCtrl, 'A'}, {kCtrl, 'E'}, {kShift, vkInsert}}, "move8 move0 block24"},
        {InitializeClassicKeys, {{kCtrlShift, vkHome}, {kCtrlShift | kAlt, vkPageUp}}, "stream14 square12"},
        {InitializeBriefKeys, {{kPlain, vkHome}, {kPlain, vkHome}, {kPlain, vkHome}}, "move10 move12 move10"},
        {InitializeBriefKeys, {{kPlain, vkEnd}, {kShift, vkHome}, {kShift, vkHome}}, "move11 move10 stream10"},
        {InitializeBriefKeys, {{kAlt, 'J'}, {kAlt, '3'}, {kAlt, '3'}, {kCtrl, '3'}}, "goto3 mark3 -"},
        {InitializeBriefKeys,
         {{kAlt, 'C'}, {kPlain, vkDown}, {kPlain, vkEnd}, {kPlain, vkEscape}, {kPlain, vkDown}},
         "square57 square1 square11 block58 move1"},
        {InitializeEpsilonKeys, {{kCtrl, 'X'}, {kCtrl, '0'}, {kCtrl, '0'}, {kCtrl, 'Y'}}, "delete60 goto0 block24"},
        {InitializeVStudioKeys, {{kCtrl, 'K'}, {kCtrl, 'E'}, {kCtrl, 'K'}, {kPlain, 'E'}}, "block36 block31"},
    };
    // One recorder for all: a map must leave nothing of the one before it.
    Recorder recorder;
    for (const auto& [map, strokes, calls] : cases) {
        map(recorder);
        CHECK(recorder.Press(strokes) == calls);
    }

    recorder.BracketKey = 0xFFFF;
    InitializeDefaultKeys(recorder);
    CHECK(recorder.Press({{kCtrl, vkOpenBracket}}) == "move61");
}

TEST_CASE("A binding for the exact chord state wins, replaces its equal and can be removed")
{
    TRizoKeyList list;
    list.RegisterKey('A', kCtrl, nullptr, 1, ksCtrlK, ksBase);
    list.RegisterAllKey('A', kCtrl, nullptr, 2);
    list.RegisterKey('A', kCtrl, nullptr, 3, ksCtrlK, ksBase);
    list.RegisterSimpleKey('A', kShift, nullptr, 4);
    CHECK(list.GetCount() == 3);
    CHECK(list.FindKeyData('A', kCtrl, ksCtrlK)->Command == 3);
    CHECK(list.FindKeyData('A', kCtrl, ksBase)->Command == 2);
    CHECK(list.FindKeyData('A', kShift, -5) == nullptr);

    list.UnregisterKey('A', kCtrl, ksCtrlQ);
    CHECK(list.FindKeyIndex('A', kCtrl, ksBase) == -1);
    CHECK(list.FindKeyData('A', kCtrl, ksCtrlK)->Command == 3);
}

#include "tests/editor/control/Typist.h"

#include <map>

namespace {

constexpr std::string_view kMarks = "|[]{}";

void PressNamedKey(std::string_view name)
{
    static const std::map<std::string_view, WORD> kKeys{
        {"Up", VK_UP},      {"Down", VK_DOWN}, {"Left", VK_LEFT},    {"Right", VK_RIGHT}, {"PgUp", VK_PRIOR},
        {"PgDn", VK_NEXT},  {"Home", VK_HOME}, {"End", VK_END},      {"Back", VK_BACK},   {"Del", VK_DELETE},
        {"Ins", VK_INSERT}, {"Tab", VK_TAB},   {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},  {"Space", VK_SPACE},
        {"F5", VK_F5},      {"F6", VK_F6}};
    TShiftState shift;
    for (; name.size() > 2 && name[1] == '-'; name.remove_prefix(2))
        shift.Include(name[0] == 'C' ? ssCtrl : name[0] == 'S' ? ssShift : ssAlt);
    PressKey(name.size() == 1 ? name[0] : kKeys.at(name), shift);
}

template <typename Set>
Set Toggled(Set set, Set changes)
{
    return (set - changes) | (changes - set);
}

} // namespace

TTypist::TTypist()
{
    Edit.WantTabs = true;
    Source.SetTabStops("4");
}

void TTypist::SetScene(std::string_view scene)
{
    AnsiString text;
    std::map<char, TPoint> marks;
    TPoint index;
    for (const char character : scene) {
        if (kMarks.find(character) != std::string_view::npos) {
            marks[character] = index;
            continue;
        }
        index = character == '\n' ? TPoint{0, index.Y + 1} : index + TPoint{1, 0};
        if (character != '~')
            text += character;
    }
    SetText(text.empty() ? text : text + '\n');

    const auto pointOf = [&](char mark) {
        return TPoint{Source.ColumnOf(marks[mark].X, marks[mark].Y), marks[mark].Y};
    };
    Source.SetCurrentPosition(pointOf('|'));
    if (marks.contains('{'))
        Edit.SetSelection(TextRange(pointOf('{'), pointOf('}') - TPoint{1, 0}), slBlock);
    else
        Edit.SetSelection(TextRange(pointOf('['), pointOf(']')), slStream);
    Source.ClearUndo();
}

AnsiString TTypist::GetScene()
{
    std::vector<std::pair<TPoint, char>> marks{{Edit.GetCurrentPosition(), '|'}};
    if (const TSelection selection = Edit.GetSelection(); selection.Type == slStream)
        marks = {{selection.End(), ']'}, marks.front(), {selection.Start(), '['}};
    else if (selection.Type == slBlock)
        marks = {{selection.End() + TPoint{1, 0}, '}'}, marks.front(), {selection.Start(), '{'}};
    // From the end, so that one mark does not move the place of the next.
    std::ranges::stable_sort(marks, [](const auto& a, const auto& b) { return Precedes(b.first, a.first); });

    std::vector<AnsiString> lines(std::max(Edit.LineCount(), marks.front().first.Y + 1));
    for (int line = 0; line < Edit.LineCount(); ++line)
        lines[line] = Edit.GetLines().GetStr(line);
    for (const auto& [point, mark] : marks) {
        AnsiString& line = lines[point.Y];
        const int index = Edit.GetRealChar(point.X, point.Y);
        line.resize(std::max(Length(line), index), '~');
        line.insert(index, 1, mark);
    }
    AnsiString scene;
    for (const AnsiString& line : lines)
        scene += line + '\n';
    scene.pop_back();
    return scene;
}

void TTypist::Type(std::string_view keys)
{
    while (!keys.empty()) {
        const bool named = keys.front() == '<';
        const std::string_view piece = keys.substr(0, named ? keys.find('>') + 1 : keys.find('<'));
        if (named)
            PressNamedKey(piece.substr(1, piece.size() - 2));
        else
            TypeText(piece);
        keys.remove_prefix(piece.size());
    }
}

void TTypist::Check(std::span<const TTypingCase> cases)
{
    for (const TTypingCase& row : cases) {
        INFO(AnsiString{row.Before} << " + " << AnsiString{row.Keys});
        Edit.SetOverwrite(false);
        Edit.SetSourceOptions(Toggled(kDefaultSourceOptions, row.SourceOptions));
        Edit.SetOptions(Toggled(kDefaultEditOptions, row.Options));
        SetScene(row.Before);
        const AnsiString before = Edit.GetLines().GetText();

        Type(row.Keys);
        CHECK(GetScene() == AnsiString{row.After});
        while (Edit.GetCanRedo())
            Edit.Redo();
        const AnsiString after = Edit.GetLines().GetText();
        while (Edit.GetCanUndo())
            Edit.Undo();
        CHECK(Edit.GetLines().GetText() == before);
        while (Edit.GetCanRedo())
            Edit.Redo();
        CHECK(Edit.GetLines().GetText() == after);
    }
}

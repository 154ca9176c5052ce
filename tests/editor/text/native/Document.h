// An edit source for tests. Its text is written with "\n" between the lines and "|" at the caret.
#pragma once

#include "editor/text/EditSource.h"

#include <algorithm>
#include <functional>
#include <vector>

struct TDocument : TRizoEditSource
{
    explicit TDocument(AnsiString text = "|", TRizoSourceOptions options = kDefaultSourceOptions)
        : TRizoEditSource{nullptr}
    {
        const std::size_t mark = text.find('|');
        const AnsiString before = text.substr(0, mark);
        const int line = static_cast<int>(std::ranges::count(before, '\n'));
        // Placing the caret must not trim the first line.
        SetOptions(options | TRizoSourceOptions{srLeaveTrailSpaces});
        GetStrings().SetText(text.erase(mark, 1));
        JumpTo(ColumnOf(static_cast<int>(mark - (before.rfind('\n') + 1)), line), line);
        SetOptions(options);
        ClearUndo();
    }

    // Beyond the end of a line, points lead up to the caret.
    AnsiString Show() const
    {
        AnsiString text;
        const int caretLine = GetCurrentPosition().Y;
        for (int y = 0; y < GetStrings().GetCount() || y <= caretLine; ++y) {
            AnsiString line = GetStrings().GetStr(y);
            if (y == caretLine) {
                const auto index = static_cast<std::size_t>(GetCharacterPos());
                line.resize(std::max(line.size(), index), '.');
                line.insert(index, "|");
            }
            text += (y > 0 ? "\n" : "") + line;
        }
        return text;
    }

    // As an editor does it: one update for each character.
    void Type(std::string_view text)
    {
        for (const char& c : text) {
            const SourceUpdate update{*this, oprInsert};
            InsertString({&c, 1});
            MoveRightEx(true);
        }
    }
};

// Stands in for an editor.
struct TListener : TComponent
{
    explicit TListener(TCustomRizoEditSource& source) : TComponent{nullptr}, Source{&source}
    {
        Source->RegisterNotifier({this, &TListener::Notified});
    }

    ~TListener() override { Leave(); }

    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (component == Source)
            Leave();
    }

    void Leave()
    {
        if (Source != nullptr)
            std::exchange(Source, nullptr)->UnRegisterNotifier({this, &TListener::Notified});
    }

    void Notified(TObject* /*sender*/, TNotifyRecord* record)
    {
        if (record == nullptr)
            Changes.push_back(Source->GetChange());
        Reply(record);
    }

    TCustomRizoEditSource* Source;
    std::vector<TSourceChange> Changes;
    std::function<void(TNotifyRecord*)> Reply = [](TNotifyRecord*) {};
};

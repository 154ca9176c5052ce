#include "toolkit/core/StringList.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Guards.h"

#include <algorithm>
#include <utility>

TObject* TStrings::GetObjectAt(int /*index*/) const
{
    return nullptr;
}

void TStrings::PutObjectAt(int /*index*/, TObject* /*object*/) {}

void TStrings::SetCapacity(int /*capacity*/) {}

int TStrings::Add(std::string_view text)
{
    const int index = GetCount();
    Insert(index, text);
    return index;
}

int TStrings::AddObject(std::string_view text, TObject* object)
{
    const int index = Add(text);
    PutObjectAt(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings& strings)
{
    const UpdateGuard update{*this};
    for (int i = 0, count = strings.GetCount(); i < count; ++i)
        AddObject(strings.Get(i), strings.GetObjectAt(i));
}

void TStrings::Exchange(int index1, int index2)
{
    const UpdateGuard update{*this};
    const AnsiString text = Get(index1);
    TObject* const object = GetObjectAt(index1);
    Put(index1, Get(index2));
    PutObjectAt(index1, GetObjectAt(index2));
    Put(index2, text);
    PutObjectAt(index2, object);
}

void TStrings::Assign(const TPersistent& source)
{
    const auto* strings = dynamic_cast<const TStrings*>(&source);
    if (strings == nullptr) {
        TPersistent::Assign(source);
    } else if (strings != this) {
        const UpdateGuard update{*this};
        Clear();
        AddStrings(*strings);
    }
}

int TStrings::IndexOf(std::string_view text) const
{
    for (int i = 0, count = GetCount(); i < count; ++i) {
        if (AnsiSameText(Get(i), text))
            return i;
    }
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0, count = GetCount(); i < count; ++i) {
        const AnsiString line = Get(i);
        if (line.find('=') == name.size() && AnsiSameText(line.substr(0, name.size()), name))
            return i;
    }
    return -1;
}

AnsiString TStrings::GetText() const
{
    AnsiString text;
    for (int i = 0, count = GetCount(); i < count; ++i)
        text.append(Get(i)).append(kLineBreak);
    return text;
}

void TStrings::SetText(std::string_view text)
{
    const UpdateGuard update{*this};
    const AnsiString copy{text}; // the text may be one of the strings that are about to go
    Clear();
    for (const std::string_view line : SplitLines(copy))
        Add(line);
}

void TStrings::LoadFromStream(TStream& stream)
{
    SetText(stream.ReadToEnd());
}

void TStrings::SaveToStream(TStream& stream) const
{
    stream.WriteText(GetText());
}

void TStrings::LoadFromFile(std::string_view fileName)
{
    TFileStream stream{fileName, fmOpenRead};
    LoadFromStream(stream);
}

void TStrings::SaveToFile(std::string_view fileName) const
{
    SaveFile(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

void TStrings::BeginUpdate()
{
    if (updateCount_ == 0)
        SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate()
{
    if (--updateCount_ == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool /*updating*/) {}

const AnsiString& TStringList::operator[](int index) const
{
    CheckListIndex(index, GetCount());
    return items_.begin()[index].Text;
}

void TStringList::Put(int index, std::string_view text)
{
    CheckUnsorted();
    CheckListIndex(index, GetCount());
    Changing();
    items_.begin()[index].Text = text;
    Changed();
}

void TStringList::Insert(int index, std::string_view text)
{
    CheckUnsorted();
    CheckListIndex(index, GetCount() + 1);
    InsertItem(index, text);
}

int TStringList::Add(std::string_view text)
{
    int index = GetCount();
    if (sorted_ && Find(text, index)) {
        if (Duplicates == dupIgnore)
            return index;
        if (Duplicates == dupError)
            throw EListError{Format("String list does not allow duplicates ('%s')", text)};
    }
    InsertItem(index, text);
    return index;
}

void TStringList::Delete(int index)
{
    CheckListIndex(index, GetCount());
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    if (items_.empty())
        return;
    Changing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    CheckListIndex(index1, GetCount());
    CheckListIndex(index2, GetCount());
    Changing();
    std::swap(items_.begin()[index1], items_.begin()[index2]);
    Changed();
}

TObject* TStringList::GetObjectAt(int index) const
{
    CheckListIndex(index, GetCount());
    return items_.begin()[index].Object;
}

void TStringList::PutObjectAt(int index, TObject* object)
{
    CheckListIndex(index, GetCount());
    Changing();
    items_.begin()[index].Object = object;
    Changed();
}

int TStringList::IndexOf(std::string_view text) const
{
    int index = 0;
    if (sorted_)
        return Find(text, index) ? index : -1;
    const auto found =
        std::ranges::find_if(items_, [&](const TItem& item) { return CompareStrings(item.Text, text) == 0; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

bool TStringList::Find(std::string_view text, int& index) const
{
    const auto found =
        std::ranges::partition_point(items_, [&](const TItem& item) { return CompareStrings(item.Text, text) < 0; });
    index = static_cast<int>(found - items_.begin());
    return found != items_.end() && CompareStrings(found->Text, text) == 0;
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !sorted_)
        Sort();
    sorted_ = sorted;
}

void TStringList::Sort()
{
    if (items_.size() < 2)
        return;
    Changing();
    std::ranges::stable_sort(items_,
                             [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
    Changed();
}

void TStringList::Changing()
{
    if (!IsUpdating())
        OnChanging(this);
}

void TStringList::Changed()
{
    if (!IsUpdating())
        OnChange(this);
}

void TStringList::SetUpdateState(bool updating)
{
    updating ? Changing() : Changed();
}

void TStringList::CheckUnsorted() const
{
    if (sorted_)
        throw EListError{"Operation not allowed on a sorted string list"};
}

void TStringList::InsertItem(int index, std::string_view text)
{
    Changing();
    items_.insert(items_.begin() + index, {AnsiString{text}});
    Changed();
}

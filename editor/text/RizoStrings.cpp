#include "editor/text/RizoStrings.h"

#include "editor/base/Numbers.h"

#include <algorithm>
#include <utility>

void TIndexRange::Widen(TIndexRange other)
{
    if (other.IsEmpty())
        return;
    First = IsEmpty() ? other.First : std::min(First, other.First);
    Last = std::max(Last, other.Last);
}

AnsiString TRizoStrings::Get(int index) const
{
    AnsiString text = GetStr(index);
    if (Has(index))
        OnGetString(const_cast<TRizoStrings*>(this), text, false);
    return text;
}

void TRizoStrings::Put(int index, std::string_view text)
{
    if (!Has(index))
        return;
    Changing();
    lines_[index].Text = ToStored(text);
    Edited(index, index);
}

void TRizoStrings::Insert(int index, std::string_view text)
{
    if (index < 0 || index > lines_.GetCount())
        return;
    Changing();
    lines_.Insert(index, {ToStored(text)});
    hiddenLines_.LineChanged(index - 1, 1);
    Edited(index, MaxInt);
}

void TRizoStrings::Delete(int index)
{
    if (!Has(index))
        return;
    Changing();
    lines_.Delete(index);
    hiddenLines_.Remove(index);
    hiddenLines_.LineChanged(index, -1);
    Edited(index, MaxInt);
}

void TRizoStrings::Clear()
{
    ReplaceLines({});
}

void TRizoStrings::Exchange(int index1, int index2)
{
    if (!Has(index1) || !Has(index2))
        return;
    Changing();
    ExchangeItems(index1, index2);
    Edited(std::min(index1, index2), std::max(index1, index2));
}

TObject* TRizoStrings::GetObjectAt(int index) const
{
    return Read(index).Object;
}

void TRizoStrings::PutObjectAt(int index, TObject* object)
{
    if (!Has(index))
        return;
    Changing();
    lines_[index].Object = object;
    Changed();
}

void TRizoStrings::SetText(std::string_view text)
{
    const std::vector<std::string_view> texts = SplitLines(text);
    TRizoStringItemList lines;
    lines.SetCapacity(GrownCapacity(static_cast<int>(texts.size())));
    for (const std::string_view line : texts)
        lines.Insert(lines.GetCount(), {ToStored(line)});
    ReplaceLines(std::move(lines));
}

void TRizoStrings::SaveToStream(TStream& stream) const
{
    constexpr std::string_view kLineBreaks[] = {"\r\n", "\r", "\n"};
    AnsiString bytes;
    for (int i = 0; i < lines_.GetCount(); ++i)
        bytes.append(lines_[i].Text).append(kLineBreaks[LineBreak]);
    if (!bytes.empty())
        stream.WriteText(bytes);
}

TTokenWord TRizoStrings::GetData(int index, int pos) const
{
    const TTokenString& tokens = GetStrData(index);
    return pos >= 1 && pos <= std::ssize(tokens) ? tokens.begin()[pos - 1] : kNoToken;
}

void TRizoStrings::PutData(int index, int pos, TTokenWord token, int len)
{
    if (!Has(index) || len <= 0)
        return;
    TTokenString& tokens = lines_[index].Tokens;
    const auto at = [&](int p) { return tokens.begin() + (std::clamp(p, 1, static_cast<int>(tokens.size()) + 1) - 1); };
    std::fill(at(pos), at(SaturatedSum(pos, len)), token);
}

void TRizoStrings::SetState(int index, int state)
{
    if (Has(index))
        lines_[index].EndState = static_cast<std::uint16_t>(state);
}

void TRizoStrings::Changing()
{
    if (!IsUpdating())
        OnChanging(this);
}

void TRizoStrings::Changed()
{
    if (!IsUpdating())
        OnChange(this);
}

void TRizoStrings::SetUpdateState(bool updating)
{
    if (updating) {
        ResetChange();
        Changing();
    } else {
        Changed();
    }
}

const TRizoStringItem& TRizoStrings::Read(int index) const
{
    static const TRizoStringItem kMissing;
    return Has(index) ? lines_[index] : kMissing;
}

AnsiString TRizoStrings::ToStored(std::string_view text)
{
    AnsiString stored{text};
    OnGetString(this, stored, true);
    return stored;
}

void TRizoStrings::ExchangeItems(int index1, int index2)
{
    TRizoStringItem& a = lines_[index1];
    TRizoStringItem& b = lines_[index2];
    std::swap(a.Text, b.Text);
    std::swap(a.Tokens, b.Tokens);
    std::swap(a.Object, b.Object);
}

void TRizoStrings::ReplaceLines(TRizoStringItemList lines)
{
    if (lines_.GetCount() == 0 && lines.GetCount() == 0)
        return;
    Changing();
    lines_ = std::move(lines);
    hiddenLines_.Clear();
    Edited(0, MaxInt);
}

void TRizoStrings::Edited(int first, int last)
{
    change_.Edited = true;
    LinesUpdated(first, last);
    Changed();
}

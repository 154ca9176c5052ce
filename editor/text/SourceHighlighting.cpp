// Lazy highlighting. A line's tokens are right when it is marked parsed and was parsed from the state in which the
// line above ends; so after an edit the walk down the text re-parses only until the states agree again.
#include "editor/base/CharSets.h"
#include "editor/base/CustomParser.h"
#include "editor/base/Links.h"
#include "editor/base/Numbers.h"
#include "editor/base/StringUtils.h"
#include "editor/text/EditSource.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Calls visit(pos, run) for each longest run of the members in the text; pos counts from 1.
template <class Visit>
void ForEachRun(std::string_view text, const TCharSet& members, Visit visit)
{
    const auto isMember = [&](char c) { return members.Contains(c); };
    for (auto first = std::ranges::find_if(text, isMember); first != text.end();) {
        const auto last = std::find_if_not(first, text.end(), isMember);
        visit(static_cast<int>(first - text.begin()) + 1, std::string_view{first, last});
        first = std::find_if(last, text.end(), isMember);
    }
}

TTokenWord Misspelt(TTokenWord token)
{
    return token == kNoToken ? kMisspeltNoToken : static_cast<TTokenWord>(token + kMisspeltOffset);
}

} // namespace

void TCustomRizoEditSource::SetParser(TCustomRizoParser* parser)
{
    if (parser == parser_) {
        UpdateInternalStyles();
        return;
    }
    const SourceUpdate update{*this, oprOther};
    const TRizoNotifyEvent onChange{this, &TCustomRizoEditSource::ParserChanged};
    if (parser_ != nullptr)
        parser_->UnRegisterNotifier(onChange);
    parser_ = parser;
    // Being registered, the source also hears of the parser's end.
    if (parser_ != nullptr)
        parser_->RegisterNotifier(onChange);
    WholeLinesUpdated(0, MaxInt, false);
    ParserChanged(parser, nullptr);
}

void TCustomRizoEditSource::ParserChanged(TObject* /*sender*/, TNotifyRecord* /*record*/)
{
    const SourceUpdate update{*this, oprOther};
    IncludeState(csParserChanged);
    SetParsedState(0, MaxInt);
    // No later parse will take the former styles, links and spelling marks away.
    if (!NeedParsing() && std::exchange(highlighted_, false)) {
        for (int i = 0; i < lines_.GetCount(); ++i)
            lines_.GetItem(i)->Tokens.clear();
        ForgetParsedTokens();
    }
    UpdateDelimiters();
    UpdateInternalStyles();
}

void TCustomRizoEditSource::SpellTokensChanged(TObject* sender)
{
    if (HasOption(srLiveSpell))
        ParserChanged(sender, nullptr);
}

void TCustomRizoEditSource::UpdateDelimiters()
{
    Delimiters = Rizoeditsource::cDefaultDelimSet;
    if (parser_ != nullptr)
        Delimiters = Delimiters | TCharSet{parser_->GetDelimiters()};
}

void TCustomRizoEditSource::UpdateInternalStyles()
{
    urlStyle_ = parser_ != nullptr ? parser_->GetStyleByName("turl") : -1;
    spellStyles_.clear();
    if (parser_ != nullptr && HasOption(srLiveSpell)) {
        for (int i = 0; i < spellTokens_.GetCount(); ++i)
            spellStyles_.push_back(parser_->GetStyleByName(spellTokens_[i]));
    }
}

int TCustomRizoEditSource::GetUrlStyle() const
{
    if (urlStyle_ >= 0)
        return urlStyle_;
    return parser_ != nullptr ? kUnstyledUrlToken : kPlainTextUrlToken;
}

void TCustomRizoEditSource::SetParsedState(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, lines_.GetCount() - 1);
    for (int i = first; i <= last; ++i)
        lines_.GetItem(i)->State.Exclude(istParsed);
    firstUnparsed_ = std::min(firstUnparsed_, first);
}

bool TCustomRizoEditSource::NeedParsing() const
{
    return parser_ != nullptr || NeedUrls() || (HasOption(srLiveSpell) && AllowParsing());
}

void TCustomRizoEditSource::ParseToString(int index)
{
    const int last = std::min(index, lines_.GetCount() - 1);
    if (last < firstUnparsed_)
        return;
    ParseStrings(firstUnparsed_, last, false);
    firstUnparsed_ = last + 1;
}

void TCustomRizoEditSource::ParseStrings(int first, int last, bool force)
{
    if (!NeedParsing())
        return;
    for (int i = std::max(first, 0); i <= last && i < lines_.GetCount(); ++i) {
        const int initialState = parser_ != nullptr ? parser_->InitialState : 0;
        const auto state = static_cast<std::uint16_t>(i > 0 ? lines_.GetState(i - 1) : initialState);
        const TRizoStringItem& line = *lines_.GetItem(i);
        if (force || !line.State.Contains(istParsed) || line.StartState != state)
            ParseLine(i, state);
    }
}

bool TCustomRizoEditSource::NeedUpdate(int index)
{
    if (parser_ == nullptr && !NeedSpell())
        return false;
    const int formerState = lines_.GetState(index);
    ParseString(index, true);
    return lines_.GetState(index) != formerState;
}

void TCustomRizoEditSource::ParseEditedLine(int index)
{
    if (NeedUpdate(index))
        WholeLinesUpdated(index, MaxInt, true);
}

void TCustomRizoEditSource::UpdateSpelling(int index)
{
    if (HasOption(srLiveSpell))
        ParseString(index, true);
}

void TCustomRizoEditSource::ParseLine(int index, int state)
{
    TRizoStringItem& line = *lines_.GetItem(index);
    line.StartState = static_cast<std::uint16_t>(state);
    line.Tokens.assign(line.Text.size(), kNoToken);
    if (parser_ != nullptr) {
        parser_->LineIndex = index;
        for (int pos = 1; pos <= Length(line.Text);) {
            const int start = pos;
            const int token = parser_->ParseString(state, line.Text, pos);
            pos = std::max(pos, start + 1); // a parser that stands still must not hang the editor
            lines_.PutData(index, start, static_cast<TTokenWord>(token), pos - start);
        }
    }
    line.State.Include(istParsed);
    highlighted_ = true;
    lines_.SetState(index, state);
    if (NeedUrls())
        DoCheckUrl(index);
    if (NeedSpell())
        DoCheckSpelling(index);
}

void TCustomRizoEditSource::DoCheckUrl(int index)
{
    static constexpr TCharSet kLinkChars = Rizoconsts::ValueSet | Rizoconsts::UrlSet;
    ForEachRun(lines_.GetStr(index), kLinkChars, [&](int pos, std::string_view run) {
        if (Rizoutils::IsHyperString(run))
            lines_.PutData(index, pos, static_cast<TTokenWord>(GetUrlStyle()), Length(run));
    });
}

void TCustomRizoEditSource::DoCheckSpelling(int index)
{
    // The word at the caret is still being typed.
    const bool typing = IsUpdating() && change_.States.Contains(csEdit) && index == caret_.Y;
    const int caretPos = typing ? GetCharacterPos() + 1 : 0;
    const AnsiString text = lines_.GetStr(index); // a copy: the handler is free to change the lines
    ForEachRun(text, ~(Delimiters | Rizoconsts::WordDelimSet), [&](int pos, std::string_view word) {
        const int end = pos + Length(word);
        const bool checked = parser_ == nullptr || std::ranges::count(spellStyles_, lines_.GetData(index, pos)) > 0;
        if (!checked || (caretPos >= pos && caretPos <= end) || CheckWordSpelling(word))
            return;
        for (; pos < end; ++pos)
            lines_.PutData(index, pos, Misspelt(lines_.GetData(index, pos)), 1);
    });
}

bool TCustomRizoEditSource::CheckWordSpelling(std::string_view word)
{
    bool correct = true;
    OnWordSpell(this, Rizoutils::TrimWord(word), correct);
    return correct;
}

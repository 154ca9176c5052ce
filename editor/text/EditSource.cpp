// The life of an edit source, its contents and its settings.
#include "editor/text/EditSource.h"

#include "editor/base/CustomParser.h"
#include "editor/base/Settings.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"

#include <utility>

PUBLISH(TRizoEditSource, TCustomRizoEditSource, PROPERTY(Options), PROPERTY(Parser), PROPERTY(ReadOnly).Default(false),
        PROPERTY(Strings), PROPERTY(TabStops), PROPERTY(UseGlobalSettings).Default(false), FIELD(OnWordSpell))

namespace {

// Never destroyed, because a source may live until the static objects go.
std::vector<TCustomRizoEditSource*>& LiveSources()
{
    static auto* const sources = new std::vector<TCustomRizoEditSource*>;
    return *sources;
}

} // namespace

const std::vector<TCustomRizoEditSource*>& Rizoeditsource::EditSourceList()
{
    return LiveSources();
}

TCustomRizoEditSource::TCustomRizoEditSource(TComponent* owner) : TComponent{owner}
{
    lines_.OnChange = {this, &TCustomRizoEditSource::StringsChanged};
    lines_.OnGetString = {this, &TCustomRizoEditSource::GetString};
    spellTokens_.Add("tstring");
    spellTokens_.Add("tcomment");
    spellTokens_.OnChange = {this, &TCustomRizoEditSource::SpellTokensChanged};
    LiveSources().push_back(this);
}

TCustomRizoEditSource::~TCustomRizoEditSource()
{
    // The editors take their leave by calling the source, so they must hear of its end while its members are alive.
    notifiers_.BeforeDestroy(this);
    if (parser_ != nullptr)
        parser_->UnRegisterNotifier({this, &TCustomRizoEditSource::ParserChanged});
    std::erase(LiveSources(), this);
}

void TCustomRizoEditSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == parser_)
        SetParser(nullptr);
}

void TCustomRizoEditSource::Clear()
{
    if (!GetReadOnly())
        lines_.Clear();
}

void TCustomRizoEditSource::LoadFromStream(TStream& stream)
{
    lines_.LoadFromStream(stream);
    Modified = false;
}

void TCustomRizoEditSource::SaveToStream(TStream& stream) const
{
    lines_.SaveToStream(stream);
}

void TCustomRizoEditSource::LoadFromFile(std::string_view fileName)
{
    TFileStream stream{fileName, fmOpenReadDenyWrite};
    LoadFromStream(stream);
    FileName = fileName;
}

void TCustomRizoEditSource::SaveToFile(std::string_view fileName)
{
    SaveFile(fileName, [this](TStream& stream) { SaveToStream(stream); });
    FileName = fileName;
    Modified = false;
}

void TCustomRizoEditSource::SetOptions(TRizoSourceOptions options)
{
    // Of tab characters and smart tabs, the newcomer wins.
    if (options.Contains(srUseTab) && options.Contains(srSmartTab))
        options.Exclude(HasOption(srUseTab) ? srUseTab : srSmartTab);
    const TRizoSourceOptions former = std::exchange(options_, options);
    const TRizoSourceOptions changed = (former - options) | (options - former);

    if (changed.Contains(srUndoOnlyChanges))
        ClearUndo();
    lines_.SetHideLines(HasOption(srAllowHiddenLines));
    if (changed.Contains(srBeyondEof) && !HasOption(srBeyondEof))
        KeepCaretInText();
    if (changed.ContainsAny({srLiveSpell, srAllowHiddenLines, srHighlightUrls, srUseTab}))
        ParserChanged(this, nullptr);
}

void TCustomRizoEditSource::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    const SourceUpdate update{*this, oprOther};
    readOnly_ = readOnly;
    IncludeState(csReadOnlyChanged);
}

void TCustomRizoEditSource::SetTabStops(std::string_view stops)
{
    if (stops == GetTabStops())
        return;
    tabStops_.SetTabStops(stops);
    // Any line may look different now, which to an editor is the same as a change of styles.
    if (HasOption(srUseTab))
        ParserChanged(this, nullptr);
}

void TCustomRizoEditSource::SetUseGlobalSettings(bool use)
{
    if (std::exchange(useGlobalSettings_, use) != use && use)
        Rizosettings::ApplyGlobalSettings(*this);
}

void TCustomRizoEditSource::SetUsePages(bool usePages)
{
    usePages_ = usePages;
    if (usePages)
        KeepCaretInText();
}

// A tab is either kept and expanded for each reader, or expanded once as the line comes in.
void TCustomRizoEditSource::GetString(TObject* /*sender*/, AnsiString& text, bool storing)
{
    const bool expand = HasOption(srUseTab) ? !storing : storing && internalEditCount_ == 0;
    if (expand && text.find('\t') != AnsiString::npos)
        text = tabStops_.GetRealString(text);
}

#include "placement/Placement.h"

#include "placement/LibraryStartup.h"
#include "placement/PlacementValues.h"
#include "toolkit/controls/Application.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/Registry.h"
#include "toolkit/system/Resources.h"

namespace {

constexpr std::string_view kFormVersion = "FormVersion";
constexpr std::string_view kVisible = "Visible";
constexpr std::string_view kActiveControl = "ActiveControl";

constexpr TPlacementOptions kWindowOptions{fpState, fpPosition};

HKEY RootKey(TPlacementRegRoot root)
{
    const HKEY keys[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CURRENT_CONFIG,
                         HKEY_CLASSES_ROOT, HKEY_USERS,         HKEY_DYN_DATA};
    return keys[root];
}

AnsiString ProgramName(std::string_view extension)
{
    return ChangeFileExt(ExtractFileName(ProgramFileName()), extension);
}

AnsiString DefaultRegistryKey()
{
    const bool fromTitle = PlacementDefaults.KeyFromTitle && !Application().GetTitle().empty();
    return Format("Software\\%s%s", fromTitle ? Application().GetTitle() : ProgramName({}),
                  PlacementDefaults.KeyHasSubKey ? "\\Placement" : "");
}

} // namespace

TPlacementLink::TPlacementLink(TFormPlacement& placement) : placement_{&placement}
{
    placement.links_.push_back(this);
}

TPlacementLink::~TPlacementLink()
{
    if (placement_)
        std::erase(placement_->links_, this);
}

// Has the store open for its own life, unless it is open already.
class TFormPlacement::TOpenStore : NonCopyable
{
public:
    TOpenStore(TFormPlacement& placement, bool forWriting) : opened_{placement.ini_ ? nullptr : &placement}
    {
        if (opened_)
            placement.ini_ = placement.OpenIniObject(forWriting);
    }

    ~TOpenStore()
    {
        if (opened_)
            opened_->ini_.reset();
    }

private:
    TWatched<TFormPlacement> opened_;
};

PUBLISH(TFormPlacement, TComponent, FIELD(Active).Default(true), Field<Self, &Self::iniFileName_>("IniFileName"),
        Field<Self, &Self::iniSection_>("IniSection"), PROPERTY(MinMaxInfo), FIELD(Options),
        PROPERTY(PreventResize).Default(false), FIELD(RegistryRoot).Default(prCurrentUser),
        FIELD(UseRegistry).Default(false), FIELD(Version).Default(0), FIELD(OnSavePlacement), FIELD(OnRestorePlacement))

TFormPlacement::TFormPlacement(TComponent* owner) : TComponent{owner}
{
    StartPlacementLibrary();
    if (GetForm() != nullptr)
        Options = kWindowOptions;
    hook_.AfterMessage = {this, &TFormPlacement::WndMessageHook};
    minMaxInfo_.OnChange = [this](TObject*) { UpdateSizeLimits(); };
}

TFormPlacement::~TFormPlacement()
{
    if (TForm* form = GetForm(); form != nullptr && formEvents_) {
        form->OnShow = formEvents_->OnShow;
        form->OnCloseQuery = formEvents_->OnCloseQuery;
        form->OnDestroy = formEvents_->OnDestroy;
    }
}

void TFormPlacement::SaveFormState()
{
    if (Active && !Restored)
        return;
    const TOpenStore store{*this, true};
    ini_->WriteInteger(GetIniSection(), kFormVersion, Version);
    SaveStep();
    SavePlacement();
    saved_ = true;
}

void TFormPlacement::RestoreFormState()
{
    saved_ = false;
    {
        const TOpenStore store{*this, false};
        if (ini_->ReadInteger(GetIniSection(), kFormVersion, 0) >= Version) {
            RestoreStep();
            Restored = true;
            RestorePlacement();
            if (TForm* form = GetForm(); form != nullptr && Options.Contains(fpActiveControl))
                RestoreActiveControl(*form);
        }
    }
    Restored = true;
    UpdateMaximizedPosition();
}

AnsiString TFormPlacement::ReadStoreValue(std::string_view section, std::string_view name, std::string_view fallback)
{
    const TOpenStore store{*this, false};
    return ini_->ReadString(section, name, fallback);
}

void TFormPlacement::WriteStoreValue(std::string_view section, std::string_view name, std::string_view text)
{
    const TOpenStore store{*this, true};
    ini_->WriteString(section, name, text);
}

AnsiString TFormPlacement::GetIniFileName() const
{
    if (!iniFileName_.empty())
        return iniFileName_;
    if (UseRegistry)
        return DefaultRegistryKey();
    return PlacementDefaults.GetIniFileName != nullptr ? PlacementDefaults.GetIniFileName() : ProgramName(".INI");
}

AnsiString TFormPlacement::GetIniSection() const
{
    return iniSection_.empty() && GetOwner() != nullptr ? GetOwner()->ClassName() : iniSection_;
}

void TFormPlacement::Loaded()
{
    TComponent::Loaded();
    if (TForm* form = GetForm(); form != nullptr && !formEvents_)
        HookFormEvents(*form);
    UpdateSizeLimits();
}

void TFormPlacement::SaveStep()
{
    if (TForm* form = GetForm()) {
        const AnsiString section = GetIniSection();
        if (Options.ContainsAny(kWindowOptions)) {
            WritePlacementValues(*form, *ini_, section);
            ini_->WriteInteger(section, kVisible, savingOnDestroy_ ? 1 : 0);
        }
        if (Options.Contains(fpActiveControl) && form->GetActiveControl() != nullptr)
            ini_->WriteString(section, kActiveControl, form->GetActiveControl()->GetName());
    }
    NotifyLinks(&TPlacementLink::OnSave);
}

void TFormPlacement::RestoreStep()
{
    if (TForm* form = GetForm())
        ReadPlacementValues(*form, *ini_, GetIniSection(), Options.Contains(fpPosition), Options.Contains(fpState));
    NotifyLinks(&TPlacementLink::OnRestore);
}

std::unique_ptr<TCustomIniFile> TFormPlacement::OpenIniObject(bool forWriting) const
{
    const AnsiString name = GetIniFileName();
    if (!UseRegistry)
        return std::make_unique<TIniFile>(name);
    auto ini = std::make_unique<TRegIniFile>(name);
    ini->SetRoot(RootKey(RegistryRoot));
    if (forWriting)
        TRegistryKey::OpenForWriting(RootKey(RegistryRoot), name);
    return ini;
}

void TFormPlacement::NotifyLinks(TEvent<TFormPlacement*> TPlacementLink::*event)
{
    // By index: a handler may add or drop a link.
    for (std::size_t i = 0; i < links_.size(); ++i) // NOLINT(modernize-loop-convert)
        (links_[i]->*event)(this);
}

void TFormPlacement::RestoreActiveControl(TForm& form)
{
    const AnsiString name = ini_->ReadString(GetIniSection(), kActiveControl, {});
    if (auto* control = dynamic_cast<TWinControl*>(form.FindComponent(name)); control != nullptr && control->CanFocus())
        form.SetActiveControl(control);
}

void TFormPlacement::HookFormEvents(TForm& form)
{
    formEvents_ = {form.OnShow, form.OnCloseQuery, form.OnDestroy};
    form.OnShow = {this, &TFormPlacement::FormShow};
    form.OnCloseQuery = {this, &TFormPlacement::FormCloseQuery};
    form.OnDestroy = {this, &TFormPlacement::FormDestroy};
    defMaximize_ = form.GetBorderIcons().Contains(biMaximize);
    if (preventResize_)
        UpdateMaximizeButton(form);
}

void TFormPlacement::FormShow(TObject* sender)
{
    if (Active)
        RestoreFormState();
    formEvents_->OnShow(sender);
}

void TFormPlacement::FormCloseQuery(TObject* sender, bool& canClose)
{
    const TWatched self{this};
    formEvents_->OnCloseQuery(sender, canClose);
    if (self && canClose && Active && GetForm()->HandleAllocated())
        Application().Guarded([this] { SaveFormState(); });
}

void TFormPlacement::FormDestroy(TObject* sender)
{
    if (Active && !saved_) {
        const ValueGuard destroying{savingOnDestroy_, true};
        Application().Guarded([this] { SaveFormState(); });
    }
    formEvents_->OnDestroy(sender);
}

// The component that remembers where its form was. Described in the form's resource, it takes over three of the form's
// events: it restores the placement before OnShow, saves it when OnCloseQuery has allowed the close, and saves before
// OnDestroy if nothing was saved since the last restore. It can also hold the form to a size.
#pragma once

#include "placement/WinMinMaxInfo.h"
#include "placement/WindowHook.h"
#include "toolkit/controls/Form.h"
#include "toolkit/system/IniFile.h"

#include <memory>
#include <vector>

enum TPlacementOption : std::uint8_t { fpState, fpPosition, fpActiveControl };
using TPlacementOptions = TSet<TPlacementOption>;

enum TPlacementRegRoot : std::uint8_t {
    prCurrentUser,
    prLocalMachine,
    prCurrentConfig,
    prClassesRoot,
    prUsers,
    prDynData
};

// What an empty IniFileName stands for: "Software\<program>" in the registry, otherwise "<program>.INI".
struct TPlacementDefaults
{
    bool KeyFromTitle = false; // the application's title in place of the program's name
    bool KeyHasSubKey = false; // "\Placement" after it
    AnsiString (*GetIniFileName)() = nullptr;
};
inline TPlacementDefaults PlacementDefaults;

class TFormPlacement;

// Lets another object save and restore along with a placement, while its store is open.
class TPlacementLink : NonCopyable
{
public:
    explicit TPlacementLink(TFormPlacement& placement);
    ~TPlacementLink();

    TEvent<TFormPlacement*> OnSave;
    TEvent<TFormPlacement*> OnRestore;

private:
    TWatched<TFormPlacement> placement_;
};

class TFormPlacement : public TComponent
{
    PUBLISHED

public:
    explicit TFormPlacement(TComponent* owner);
    ~TFormPlacement() override;

    // Does nothing while Active is set and nothing was restored: a form that was never shown has nothing to say.
    void SaveFormState();
    void RestoreFormState();

    // They open the store for the one call if it is not open.
    virtual AnsiString ReadStoreValue(std::string_view section, std::string_view name, std::string_view fallback);
    virtual void WriteStoreValue(std::string_view section, std::string_view name, std::string_view text);

    // The file, or the registry key; the getters give the default for an empty one.
    AnsiString GetIniFileName() const;
    void SetIniFileName(std::string_view name) { iniFileName_ = name; }
    // By default the form's class name.
    AnsiString GetIniSection() const;
    void SetIniSection(std::string_view section) { iniSection_ = section; }

    TWinMinMaxInfo& GetMinMaxInfo() { return minMaxInfo_; }
    bool GetPreventResize() const { return preventResize_; }
    void SetPreventResize(bool prevent);

    bool Active = true;
    TPlacementOptions Options;
    TPlacementRegRoot RegistryRoot = prCurrentUser;
    bool UseRegistry = false;
    // What was stored by a lower version is ignored.
    int Version = 0;
    TNotifyEvent OnSavePlacement;
    TNotifyEvent OnRestorePlacement;

protected:
    void Loaded() override;

    // Both run with the store open.
    virtual void SaveStep();
    virtual void RestoreStep();
    virtual void SavePlacement() { OnSavePlacement(this); }
    virtual void RestorePlacement() { OnRestorePlacement(this); }
    TCustomIniFile& GetIniObject() const { return *ini_; }

    bool Restored = false;

private:
    friend class TPlacementLink;
    class TOpenStore;

    // The form's own handlers, while ours stand in for them.
    struct TFormEvents
    {
        TNotifyEvent OnShow;
        TCloseQueryEvent OnCloseQuery;
        TNotifyEvent OnDestroy;
    };

    TForm* GetForm() const { return dynamic_cast<TForm*>(GetOwner()); }
    std::unique_ptr<TCustomIniFile> OpenIniObject(bool forWriting) const;
    void NotifyLinks(TEvent<TFormPlacement*> TPlacementLink::*event);
    void RestoreActiveControl(TForm& form);

    void HookFormEvents(TForm& form);
    void FormShow(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormDestroy(TObject* sender);

    bool LimitsSize() const { return preventResize_ || minMaxInfo_.IsAnySet(); }
    void UpdateMaximizeButton(TForm& form) const;
    void UpdateSizeLimits();
    void UpdateMaximizedPosition() const;
    void WndMessageHook(TObject* sender, TMessage& message, bool& handled);

    AnsiString iniFileName_;
    AnsiString iniSection_;
    // Only during a save or a restore.
    std::unique_ptr<TCustomIniFile> ini_;
    TWindowHook hook_{this};
    TWinMinMaxInfo minMaxInfo_;
    std::vector<TPlacementLink*> links_;
    std::optional<TFormEvents> formEvents_;
    bool preventResize_ = false;
    bool saved_ = false;
    bool savingOnDestroy_ = false;
    bool defMaximize_ = false;
};

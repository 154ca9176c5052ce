// A placement component that also keeps chosen properties of the form's components, and values of its own.
//
//     FormStorage1: TFormStorage {
//         UseRegistry = true
//         IniSection = "\\Software\\Orlimet\\Travoscope\\MainForm"
//         StoredProps = ["iHide.Checked", "PageControl.ActivePage"]
//     }
#pragma once

#include "placement/Placement.h"
#include "placement/StoredValues.h"
#include "toolkit/core/StringList.h"

class TPropsStorage;

class TFormStorage : public TFormPlacement
{
    PUBLISHED

public:
    using TFormPlacement::TFormPlacement;

    void Notification(TComponent* component, TOperation operation) override;

    // Entries "Component.Property". One that is added after loading must carry its component as its object.
    TStringList StoredProps;
    TStoredValues StoredValues;

protected:
    void Loaded() override;
    void SaveStep() override;
    void RestoreStep() override;
    virtual void SaveStoredProps();
    virtual void RestoreStoredProps();

private:
    void Connect(TPropsStorage& storage);
};

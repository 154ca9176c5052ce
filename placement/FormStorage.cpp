#include "placement/FormStorage.h"

#include "placement/PropsStorage.h"
#include "toolkit/core/Publish.h"

PUBLISH(TFormStorage, TFormPlacement, FIELD(StoredProps), FIELD(StoredValues))

void TFormStorage::Notification(TComponent* component, TOperation operation)
{
    TFormPlacement::Notification(component, operation);
    if (operation != opRemove || IsDestroying())
        return;
    for (int i = StoredProps.GetCount() - 1; i >= 0; --i) {
        if (StoredProps.GetObjectAt(i) == component)
            StoredProps.Delete(i);
    }
}

void TFormStorage::Loaded()
{
    TFormPlacement::Loaded();
    if (GetOwner() != nullptr)
        BindStoredProps(*GetOwner(), StoredProps, bdFromForm);
}

void TFormStorage::SaveStep()
{
    TFormPlacement::SaveStep();
    SaveStoredProps();
    for (TStoredValue& value : StoredValues)
        value.Save(*this);
}

void TFormStorage::RestoreStep()
{
    TFormPlacement::RestoreStep();
    Restored = true;
    RestoreStoredProps();
    for (TStoredValue& value : StoredValues)
        value.Restore(*this);
}

void TFormStorage::SaveStoredProps()
{
    TPropsStorage storage;
    Connect(storage);
    if (GetOwner() != nullptr)
        storage.SaveProps(*GetOwner(), StoredProps);
}

void TFormStorage::RestoreStoredProps()
{
    TPropsStorage storage;
    Connect(storage);
    if (GetOwner() != nullptr)
        storage.LoadProps(*GetOwner(), StoredProps);
}

void TFormStorage::Connect(TPropsStorage& storage)
{
    storage.Section = GetIniSection();
    storage.OnReadString = std::bind_front(&TFormStorage::ReadStoreValue, this);
    storage.OnWriteString = std::bind_front(&TFormStorage::WriteStoreValue, this);
    storage.OnEraseSection = [this](std::string_view section) { GetIniObject().EraseSection(section); };
}

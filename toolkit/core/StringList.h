// Lists of strings. TStrings is the interface, built on a few operations that a descendant supplies (a list box, the
// editor's line store); TStringList keeps the strings itself. Indexes count from 0. Lookups ignore case.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Persistent.h"
#include "toolkit/core/Stream.h"
#include "toolkit/core/Strings.h"

#include <string_view>
#include <vector>

class TStrings : public TPersistent
{
public:
    virtual int GetCount() const = 0;
    virtual AnsiString Get(int index) const = 0;
    virtual void Put(int index, std::string_view text) = 0;
    virtual void Insert(int index, std::string_view text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // Each string may carry a pointer, which the list does not own. By default none is kept.
    virtual TObject* GetObjectAt(int index) const;
    virtual void PutObjectAt(int index, TObject* object);

    // Room for strings to come: a hint that a list may ignore.
    virtual int GetCapacity() const { return GetCount(); }
    virtual void SetCapacity(int capacity);

    // Both return the index of the new string.
    virtual int Add(std::string_view text);
    int AddObject(std::string_view text, TObject* object);
    void AddStrings(const TStrings& strings);
    virtual void Exchange(int index1, int index2);
    void Assign(const TPersistent& source) override;

    // -1 when there is none.
    virtual int IndexOf(std::string_view text) const;
    // The first string of the form "name=value".
    int IndexOfName(std::string_view name) const;

    // Every string followed by CR LF. Setting accepts CR LF, CR and LF.
    virtual AnsiString GetText() const;
    virtual void SetText(std::string_view text);

    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;
    // A failure keeps the list, or the former file, as it was.
    void LoadFromFile(std::string_view fileName);
    void SaveToFile(std::string_view fileName) const;

    // They nest; use UpdateGuard.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return updateCount_ > 0; }

protected:
    // Called when the outermost update begins and when it has ended.
    virtual void SetUpdateState(bool updating);

private:
    int updateCount_ = 0;
};

// What a sorted list does with an item that it has already.
enum TDuplicates { dupIgnore, dupAccept, dupError };

// A bad index is an EListError, and so is Put or Insert while the list is sorted.
class TStringList : public TStrings
{
public:
    int GetCount() const override { return static_cast<int>(items_.size()); }
    AnsiString Get(int index) const override { return (*this)[index]; }
    const AnsiString& operator[](int index) const;
    void Put(int index, std::string_view text) override;
    void Insert(int index, std::string_view text) override;
    int Add(std::string_view text) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int index1, int index2) override;

    TObject* GetObjectAt(int index) const override;
    void PutObjectAt(int index, TObject* object) override;

    int IndexOf(std::string_view text) const override;
    // Searches a sorted list. `index` becomes that of the first equal string, or the place where it would go.
    virtual bool Find(std::string_view text, int& index) const;

    bool GetSorted() const { return sorted_; }
    void SetSorted(bool sorted);
    virtual void Sort();

    TDuplicates Duplicates = dupIgnore;
    // Around each change; around the whole of an update instead while one is open.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    virtual int CompareStrings(std::string_view a, std::string_view b) const { return AnsiCompareText(a, b); }
    virtual void Changing();
    virtual void Changed();
    void SetUpdateState(bool updating) override;

private:
    struct TItem
    {
        AnsiString Text;
        TObject* Object = nullptr;
    };

    void CheckUnsorted() const;
    void InsertItem(int index, std::string_view text);

    std::vector<TItem> items_;
    bool sorted_ = false;
};

// A table of texts with whole-row selection, which the user can't edit.
//
// The rows live here, and the system's control only asks for the ones in sight. So filling and sorting cost no
// messages, an unchanged text costs a comparison, and all of it works without a window. Between BeginUpdate and
// EndUpdate nothing is redrawn; afterwards, only what has changed.
#pragma once

#include "toolkit/controls/ObservedCollection.h"
#include "toolkit/controls/SystemControl.h"
#include "toolkit/graphics/ImageList.h"

class TListView;

class TListColumn : public TCollectionItem
{
    PUBLISHED

public:
    const AnsiString& GetCaption() const { return caption_; }
    void SetCaption(std::string_view caption);
    // Follows the user's dragging.
    int GetWidth() const { return width_; }
    void SetWidth(int width);
    // The column takes the width that the others leave.
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // A picture of the list's HeaderImages to the right of the caption, or -1.
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

    int Tag = 0;

private:
    friend class TListView;

    AnsiString caption_;
    int width_ = 50;
    int imageIndex_ = -1;
    bool autoSize_ = false;
};

class TListItem : NonCopyable
{
public:
    // Column 0 is the caption, the others are the sub-items. A text that was never set is empty.
    const AnsiString& GetText(int column) const;
    // Returns whether the text was another.
    bool SetText(int column, std::string_view text);
    const AnsiString& GetCaption() const { return GetText(0); }
    void SetCaption(std::string_view caption) { SetText(0, caption); }
    void AddSubItem(std::string_view text) { SetText(GetSubItemCount() + 1, text); }
    int GetSubItemCount() const { return static_cast<int>(texts_.size()) - 1; }
    void SetSubItemCount(int count);

    // Of the list's SmallImages, or -1.
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

    int GetIndex() const { return index_; }
    bool GetSelected() const { return selected_; }
    void SetSelected(bool selected);

    // The program's own; see OnDeletion.
    void* Data = nullptr;

private:
    friend class TListView;

    TListItem(TListView& list, int index) : list_{list}, index_{index} {}

    TListView& list_;
    std::vector<AnsiString> texts_{1};
    int index_;
    int imageIndex_ = -1;
    bool selected_ = false;
    // Its deletion has been announced.
    bool retired_ = false;
};

// Negative when the first goes before the second.
using TListCompare = std::function<int(const TListItem&, const TListItem&)>;

class TListView : public TFieldControl
{
    PUBLISHED

public:
    explicit TListView(TComponent* owner);

    TCollectionOf<TListColumn>& GetColumns() { return columns_; }

    // Rows. An item keeps its address until it is deleted; a bad index is an EListError.
    int GetCount() const { return static_cast<int>(items_.size()); }
    TListItem& GetItem(int index) const;
    TListItem& Add(std::string_view caption = {});
    void Delete(int index);
    // In one pass, however many go.
    void DeleteIf(const std::function<bool(const TListItem&)>& doomed);
    void Clear();
    // Equal rows keep their order; selection and focus stay with their rows.
    void CustomSort(const TListCompare& compare);

    // They nest; use UpdateGuard.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    // Selection.
    int GetSelCount() const { return selectedCount_; }
    // The focused row if it is selected, else the first selected one; or null.
    TListItem* GetSelected() const;
    // From top to bottom.
    std::vector<TListItem*> GetSelection() const;
    // Makes it the only selected row and the focused one. Null selects nothing.
    void SetSelected(TListItem* item);
    void SelectAll();

    // Places, in client coordinates.
    TListItem* GetItemAt(int x, int y) const;
    TRect ItemRect(const TListItem& item);

    bool GetMultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect) { SetCreationValue(multiSelect_, multiSelect); }
    // Off at first: the selection shows also while the focus is elsewhere.
    bool GetHideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { SetCreationValue(hideSelection_, hide); }
    bool GetShowColumnHeaders() const { return showHeaders_; }
    void SetShowColumnHeaders(bool show) { SetCreationValue(showHeaders_, show); }
    TImageList* GetSmallImages() const { return smallImages_.Get(); }
    void SetSmallImages(TImageList* images) { smallImages_.Set(images); }
    TImageList* GetHeaderImages() const { return headerImages_.Get(); }
    void SetHeaderImages(TImageList* images) { headerImages_.Set(images); }

    void WndProc(TMessage& message) override;

    TEvent<TObject*, TListColumn*> OnColumnClick;
    // (sender, item, selected), for every change, whoever made it. Rows that lose the selection are told before those
    // that gain it, and a selected row loses it before it is deleted.
    TEvent<TObject*, TListItem*, bool> OnSelectItem;
    // The row is still in the list. Not fired when the list itself is destroyed.
    TEvent<TObject*, TListItem*> OnDeletion;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    LRESULT ReflectedNotify(NMHDR& header) override;
    HBRUSH ReflectedCtlColor(HDC /*dc*/) override { return nullptr; }
    void Resize() override;
    void ColorChanged() override;

private:
    friend class TListItem;

    // What the window has yet to be told.
    struct TPending
    {
        int FirstRow = INT_MAX;
        int LastRow = -1;
        bool Count = false;
        bool Selection = false;
        // The list was emptied, so it shows its top again.
        bool Rewind = false;
    };

    // Rows: ListView.cpp.
    void DeleteRows(int first, int last, const std::function<bool(const TListItem&)>& doomed);
    void Retire(TListItem& item);
    void DropRetired();
    void Renumber();
    void RowChanged(const TListItem& item);
    void Select(TListItem& item, bool selected);
    void DeselectAllBut(const TListItem* kept);

    // The window: ListViewWindow.cpp.
    void Flush();
    void ShowCount();
    void ShowSelection();
    void ShowFocus();
    void ShowColumns(TListColumn* changed);
    void ShowImages();
    void FitAutoSizeColumn();
    void HeaderChanged(const NMHDR& header);
    void SupplyCell(LVITEMA& cell) const;
    int FindByPrefix(const NMHDR& header) const;
    void ReadSelection(int first, int last);
    bool TakeSelection(int first, int last, bool selected);

    TObservedCollection<TListColumn> columns_{{this, &TListView::ShowColumns}};
    std::vector<std::unique_ptr<TListItem>> items_;
    TListItem* focused_ = nullptr;
    int selectedCount_ = 0;
    int updateCount_ = 0;
    int deletions_ = 0;
    TPending pending_;
    // The window is being told, so what it reports is an echo.
    bool telling_ = false;
    TImageListLink smallImages_{[this] { ShowImages(); }};
    TImageListLink headerImages_{[this] { ShowImages(); }};
    bool multiSelect_ = false;
    bool hideSelection_ = false;
    bool showHeaders_ = true;
};

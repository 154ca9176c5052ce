// The source viewer: the program's own sources, which the build packs into its resources, in a read-only editor.
#pragma once

#include "editor/text/SourceTypes.h"
#include "toolkit/controls/Form.h"

class TComboBox;
class TRizoEdit;
class TRizoEditSource;
class TStatusBar;

class TFrmViewSrc : public TForm
{
    PUBLISHED

public:
    explicit TFrmViewSrc(TComponent* owner);

    TComboBox* CBSrc = nullptr;
    TRizoEdit* ECode = nullptr;
    TRizoEditSource* ESource = nullptr;
    TStatusBar* StatusBar = nullptr;

private:
    void CBSrcChange();
    void ECodeSourceChanged(TObject* sender, TRizoEditSourceStates state);

    // One for each item of the list.
    std::vector<AnsiString> resourceNames_;
};

inline TFrmViewSrc* FrmViewSrc = nullptr;

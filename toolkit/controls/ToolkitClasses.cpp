#include "toolkit/controls/ToolkitClasses.h"

#include "toolkit/controls/Bevel.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CheckListBox.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/DrawGrid.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/PageControl.h"
#include "toolkit/controls/PaintBox.h"
#include "toolkit/controls/Panel.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/Timer.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/controls/TreeView.h"
#include "toolkit/controls/UpDown.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/graphics/ImageList.h"

void RegisterToolkitClasses()
{
    RegisterClasses<TImageList, TMainMenu, TMenuItem, TPopupMenu, TSaveDialog, TTimer>();
    RegisterClasses<TBevel, TButton, TCheckBox, TCheckListBox, TComboBox, TDrawGrid, TEdit, TGroupBox, TImage, TLabel,
                    TListBox, TListView, TMemo, TPageControl, TPaintBox, TPanel, TProgressBar, TRadioGroup, TStatusBar,
                    TTabSheet, TToolBar, TToolButton, TTreeView, TUpDown>();
}

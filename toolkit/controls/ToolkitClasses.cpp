#include "toolkit/controls/ToolkitClasses.h"

#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/Timer.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/graphics/ImageList.h"

void RegisterToolkitClasses()
{
    RegisterClasses<TImageList, TMainMenu, TMenuItem, TPopupMenu, TSaveDialog, TTimer>();
}

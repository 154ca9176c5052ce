// Reads a form description: it sets the root's properties and creates the components within it, all owned by the root.
//
//     AboutForm: TAboutForm {                        # a comment
//         Caption = "Two\r\nlines, " "one string"
//         OnShow = FormShow                          # a HANDLER of the root
//         ActiveControl = OkBtn                      # a component, described before or after
//         Font.Style = [fsBold]; Color = clWindow    # the semicolon is only for the eye
//         Constraints = { MinWidth = 200; MinHeight = 0x80 }
//         OkBtn: TButton { Bounds = 8, 8, 75, 25; Default = true }
//         TListBox { Items = ["one", "two"] }        # a name is optional
//         TListView { Columns = [{ Caption = "Name" }, { Caption = "Size"; Width = 60 }] }
//     }
//
// Values are set in the order written. References follow when all components exist, and handlers after those, so no
// handler runs before Loaded.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/Exception.h"

#include <string_view>

// Its message names the form, the line and what is wrong there.
class EFormError : public Exception
{
public:
    using Exception::Exception;
};

// Call it from the constructor of the class that the description names, or later.
void ReadForm(TComponent& root, std::string_view formName, std::string_view description);

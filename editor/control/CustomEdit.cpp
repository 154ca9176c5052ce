#include "editor/control/CustomEdit.h"

#include "editor/base/Settings.h"
#include "toolkit/controls/Screen.h"

namespace {

constexpr TSize kInitialSize{185, 89};

std::vector<TCustomRizoEdit*>& Editors()
{
    // Never destroyed: an editor may outlive the program's static objects.
    static auto& editors = *new std::vector<TCustomRizoEdit*>;
    return editors;
}

// A host may show the link cursor by its number before any editor has shown a link.
[[maybe_unused]] const bool kHandCursorLoaded = [] {
    Screen().LoadCursorResource(crRizoHandPoint, "RIZOHANDPT");
    return true;
}();

} // namespace

const std::vector<TCustomRizoEdit*>& EditList()
{
    return Editors();
}

// Nothing here may ask for the source, the painter or the wrap list, whose classes a descendant chooses.
TCustomRizoEdit::TCustomRizoEdit(TComponent* owner) : TCustomControl{owner}
{
    ControlStyle.Include(csOpaque);
    SetTabStop(true);
    SetCursor(crIBeam);
    SetColor(clWindow);
    TCustomRizoEdit::AssignDefaultFont();
    TCustomControl::SetBounds(0, 0, kInitialSize.Width, kInitialSize.Height);
    AddDefaultPage();
    Colors.OnChange = {this, &TCustomRizoEdit::ColorsChanged};
    PageNumFont.OnChange = [this](TObject*) { Invalidate(); };
    InitDefaultKeys();
    Editors().push_back(this);
}

TCustomRizoEdit::~TCustomRizoEdit()
{
    Destroying();
    std::erase(Editors(), this);
    DestroyHandle();
    DestroyComponents();
    UnbindSource();
}

TClassOf<TCustomRizoEditSource, TComponent*> TCustomRizoEdit::GetEditSourceClass() const
{
    return ClassOf<TCustomRizoEditSource>;
}

TClassOf<TCustomRizoPainter, TCustomRizoEdit&> TCustomRizoEdit::GetPainterClass() const
{
    return ClassOf<TRizoPainter>;
}

TClassOf<TRizoWrapList> TCustomRizoEdit::GetWrapListClass() const
{
    return ClassOf<TRizoWrapList>;
}

TCustomRizoPainter& TCustomRizoEdit::GetPainter()
{
    if (!painter_)
        painter_ = GetPainterClass().Create(*this);
    return *painter_;
}

void TCustomRizoEdit::Loaded()
{
    TCustomControl::Loaded();
    UpdateLineNumbers(false);
    UpdateRulers();
}

void TCustomRizoEdit::AssignContent(TCustomRizoEdit& other)
{
    if (&other.GetLines() != &GetLines())
        GetLines().Assign(other.GetLines());
}

void TCustomRizoEdit::AssignDefaultFont()
{
    Rizozideza::AssignEditorFont(GetFont());
    SetParentFont(false);
}

void TCustomRizoEdit::SetOptions(TRizoZidezaOptions options)
{
    if (!Change(options_, options))
        return;
    SetSelType(selection_.Type);
    if (HasOption(eoHighlightBrackets))
        HighlightBrackets();
    UpdateLayout();
}

void TCustomRizoEdit::SetKeyMapping(TRizoKeyMapping mapping)
{
    if (!Change(keyMapping_, mapping))
        return;
    keyState_ = ksBase;
    switch (mapping) {
    case kmDefault: InitDefaultKeys(); break;
    case kmClassic: InitClassicKeys(); break;
    case kmBrief: InitBriefKeys(); break;
    case kmEpsilon: InitEpsilonKeys(); break;
    case kmVisualStudio: InitVStudioKeys(); break;
    case kmOther: Rizokeymap::ClearEditorKeys(*this); break;
    }
}

std::uint16_t TCustomRizoEdit::GetBracketKey() const
{
    return VkKeyScanA('[');
}

void TCustomRizoEdit::SetUseGlobalSettings(bool use)
{
    if (!Change(useGlobalSettings_, use))
        return;
    if (externalSource_ == nullptr)
        GetEditSource().SetUseGlobalSettings(use);
    if (use)
        Rizosettings::ApplyGlobalSettings(*this);
}

void TCustomRizoEdit::SetBorderColor(TColor color)
{
    if (Change(borderColor_, color))
        Invalidate();
}

TColor TCustomRizoEdit::GetEditorColor()
{
    if (HasOption(eoUseReadOnlyColor) && GetReadOnly())
        return Colors.GetReadOnlyColor();
    if (HasOption(eoUseDisabledColor) && !GetEnabled())
        return Colors.GetDisabledColor();
    return GetColor();
}

void TCustomRizoEdit::EnabledChanged()
{
    TCustomControl::EnabledChanged();
    if (HasOption(eoUseDisabledColor))
        Invalidate();
    if (!GetEnabled())
        DestroyCaret();
    SetSelType(slNone);
}

void TCustomRizoEdit::FontChanged()
{
    TCustomControl::FontChanged();
    DoFontChanged();
}

void TCustomRizoEdit::DoFontChanged()
{
    GetCanvas().Font.Assign(GetFont());
    if (painter_)
        painter_->FontChanged();
    Ruler.UpdateUnits();
    UpdateLayout();
}

void TCustomRizoEdit::UpdateLayout(int topLine)
{
    Pages.CalcPageInternalSize(0);
    if (!HandleAllocated())
        return;
    UpdateWordWrap(0, MaxInt, false);
    Pages.RemoveExtraPages();
    if (!PageLayout())
        InternalSetWindowLine(TextToRowPoint({0, topLine}).Y);
    if (WrapsAtWindow())
        windowChar_ = 0;
    CheckWindowLine(false);
    WordWrapUpdated(true);
    PaintBackground();
    UpdateRulers();
    if (!UpdateCaretMode())
        UpdateCaret();
}

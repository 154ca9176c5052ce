#include "toolkit/controls/Input.h"

#include "toolkit/core/Exception.h"

#include <windows.h>

namespace {

struct TModifier
{
    TShiftKey Key;
    int VirtualKey;
    std::string_view Prefix;
};

constexpr TModifier kModifiers[] = {
    {ssCtrl, VK_CONTROL, "Ctrl+"}, {ssShift, VK_SHIFT, "Shift+"}, {ssAlt, VK_MENU, "Alt+"}};

constexpr std::pair<unsigned, TShiftKey> kMouseFlags[] = {
    {MK_SHIFT, ssShift}, {MK_CONTROL, ssCtrl}, {MK_LBUTTON, ssLeft}, {MK_RBUTTON, ssRight}, {MK_MBUTTON, ssMiddle},
};

constexpr std::pair<int, std::string_view> kKeyNames[] = {
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "Esc"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
};

// Empty for a key that can't be a shortcut.
AnsiString KeyName(int key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return AnsiString(1, static_cast<char>(key));
    if (key >= VK_F1 && key <= VK_F12)
        return Format("F%d", key - VK_F1 + 1);
    for (const auto& [code, name] : kKeyNames) {
        if (code == key)
            return AnsiString{name};
    }
    return {};
}

} // namespace

TShiftState KeyboardShiftState()
{
    TShiftState shift;
    for (const TModifier& modifier : kModifiers)
        shift.Set(modifier.Key, GetKeyState(modifier.VirtualKey) < 0);
    return shift;
}

TShiftState MouseShiftState(unsigned flags)
{
    TShiftState shift = KeyboardShiftState() & TShiftState{ssAlt};
    for (const auto& [flag, key] : kMouseFlags)
        shift.Set(key, (flags & flag) != 0);
    return shift;
}

TShortCut TextToShortCut(std::string_view text)
{
    TShortCut shortCut;
    if (text.empty())
        return shortCut;
    std::string_view rest = text;
    for (const TModifier& modifier : kModifiers) {
        if (StartsWithText(rest, modifier.Prefix)) {
            shortCut.Shift.Include(modifier.Key);
            rest.remove_prefix(modifier.Prefix.size());
        }
    }
    for (shortCut.Key = 1; shortCut.Key <= VK_F12 && !rest.empty(); ++shortCut.Key) {
        if (SameText(rest, KeyName(shortCut.Key)))
            return shortCut;
    }
    throw EConvertError{Format("Неизвестное сочетание клавиш \"%s\"", text)};
}

AnsiString ShortCutToText(TShortCut shortCut)
{
    AnsiString text;
    for (const TModifier& modifier : kModifiers) {
        if (shortCut.Shift.Contains(modifier.Key))
            text += modifier.Prefix;
    }
    return text + KeyName(shortCut.Key);
}

bool IsAccelerator(char key, std::string_view caption)
{
    // "&&" is an ampersand to be shown.
    for (std::size_t at = caption.find('&'); at < caption.size() && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        if (caption[at + 1] != '&')
            return AnsiUpCase(caption[at + 1]) == AnsiUpCase(key);
    }
    return false;
}

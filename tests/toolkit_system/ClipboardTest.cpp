#include "toolkit/system/Clipboard.h"

#include <doctest/doctest.h>

TEST_CASE("the clipboard carries text and other formats")
{
    const UINT format = RegisterClipboardFormatA("ClipboardTest");
    const AnsiString bytes{"a\0b", 3};
    {
        TClipboard clipboard{nullptr};
        CHECK(clipboard.SetText("Ёж\r\n"));
        CHECK(clipboard.Write(format, bytes));
    }
    CHECK(TClipboard{nullptr}.GetText() == "Ёж\r\n");
    CHECK(TClipboard{nullptr}.Read(format).starts_with(bytes));

    CHECK(TClipboard{nullptr}.Clear());
    CHECK_FALSE(TClipboard::HasFormat(CF_TEXT));
    CHECK(TClipboard{nullptr}.GetText().empty());
}

// Tests as a typist would put them: a scene, the keys that are pressed, and the scene that results.
//
// A scene is the text with marks in it: | is the caret, [ and ] enclose a stream selection, { and } stand at the top
// left and the bottom right of a column block, and ~ is a column beyond the end of a line. Among the keys, characters
// are typed, and <Left>, <C-S-End> or <A-K> are pressed with Ctrl, Shift and Alt as they say.
#pragma once

#include "tests/editor/control/EditFixture.h"

#include <span>

struct TTypingCase
{
    const char* Before;
    const char* Keys;
    const char* After;
    // The options that differ from the defaults.
    TRizoSourceOptions SourceOptions = {};
    TRizoZidezaOptions Options = {};
};

struct TTypist : TEditFixture
{
    TTypist();

    void SetScene(std::string_view scene);
    AnsiString GetScene();
    static void Type(std::string_view keys);

    // Also checks that undoing all brings back the text exactly, and redoing all the typed one.
    void Check(std::span<const TTypingCase> cases);
};

// The steps that take the program from its entry to its message loop.
#pragma once

// Starts asking the shell in the background, initialises COM and binds the system's entry points. False when one that
// the program needs is missing; FinishShellIcons must still end the questions.
bool PrepareProcess();

// Names the application and creates its windows, all hidden. They live until Application().Shutdown().
void CreateWindows();
// The two steps of CreateWindows: the main window, which must come first, and the others.
void CreateMainWindow();
void CreateHiddenWindows();

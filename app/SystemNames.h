// The operating system's version record and the processor's architecture, put into words.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <string_view>

// Where the system has no extended record, dwOSVersionInfoSize is that of the plain one.
OSVERSIONINFOEXA ReadSystemVersion();

// "Microsoft Windows XP Professional ". For a plain record the edition comes from the registry.
AnsiString SystemName(const OSVERSIONINFOEXA& version);

std::string_view ProcessorTypeName(WORD architecture, WORD level);

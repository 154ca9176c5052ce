// Puts the CPUID leaves into words: the processor's name, features, caches and power management.
// The rules and tables are each vendor's own, so another vendor's processor gets only its brand string.
#pragma once

#include "toolkit/core/Strings.h"

#include <cstdint>

// Receives one description. Only a feature pass heeds the result: 0 ends that pass.
using PCPUIDFNENUM = int (*)(const char* text, void* parameter);

bool IsIntel();
bool IsAMD();

// The text is empty for a processor that no rule knows.
void GetProcessorType(AnsiString& text);
void GetProcessorTypeBySignature(std::uint32_t signature, AnsiString& text);

void EnumFeatures(bool extended, PCPUIDFNENUM callback, void* parameter);
void EnumProcessorFeaturesAll(PCPUIDFNENUM callback, void* parameter);
void EnumAMDPowerFeatures(PCPUIDFNENUM callback, void* parameter);
void EnumProcessorCacheInfo(PCPUIDFNENUM callback, void* parameter);

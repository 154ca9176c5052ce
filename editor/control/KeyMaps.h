// The predefined key maps. Each routine empties the editor's key list and fills it anew.
#pragma once

#include "editor/control/CommandTarget.h"

namespace Rizokeymap {

void InitializeDefaultKeys(TRizoCommandTarget& edit);
void InitializeClassicKeys(TRizoCommandTarget& edit);
void InitializeBriefKeys(TRizoCommandTarget& edit);
void InitializeEpsilonKeys(TRizoCommandTarget& edit);
void InitializeVStudioKeys(TRizoCommandTarget& edit);

void ClearEditorKeys(TRizoCommandTarget& edit);

} // namespace Rizokeymap

// Makes the toolkit's controls known to the reader of form descriptions.
#pragma once

void RegisterStandardControls();

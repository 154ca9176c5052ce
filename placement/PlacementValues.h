// A form's position, size and state as values in a section of an ini object.
//
// Each position is kept twice: for the present size of the screen, and as the latest, which serves a screen of a size
// not seen before.
#pragma once

#include <string_view>

class TCustomIniFile;
class TForm;

void WritePlacementValues(TForm& form, TCustomIniFile& ini, std::string_view section);
// What is missing or makes no sense leaves the form as it is.
void ReadPlacementValues(TForm& form, const TCustomIniFile& ini, std::string_view section, bool position, bool state);

// Has the form, when maximized, keep its frame off the screen.
void AdjustMaximizedPosition(TForm& form);

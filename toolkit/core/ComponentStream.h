// Writes the published properties of an object to a stream, by name, and reads them back. Nested objects, string lists
// and collections are written whole; a reference is written as the component's name; events and owned components are
// not written.
#pragma once

#include "toolkit/core/Persistent.h"
#include "toolkit/core/Stream.h"

void WriteComponentStream(TStream& stream, const TPersistent& object);

// Throws EStreamError if the stream was written for another class, is cut off or is damaged; the last two are found
// before the object is touched. A component is loading meanwhile and gets its Loaded.
void ReadComponentStream(TStream& stream, TPersistent& object);

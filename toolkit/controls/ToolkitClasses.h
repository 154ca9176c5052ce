#pragma once

// Makes the toolkit's own components known to the reader of form descriptions. TForm does it before it loads.
void RegisterToolkitClasses();

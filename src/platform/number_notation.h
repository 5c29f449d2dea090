// The notation of numbers in the C library's conversions. The application object gives the C
// library the desktop's locale, and under many languages that writes and reads "12,5" where the
// server, the INI files and the map cache mean "12.5". The program therefore keeps the numeric
// part of the C library's locale at "C"; texts shown to the player that follow the desktop's
// language are written through the toolkit's locale instead.
#pragma once

namespace client {

// Puts the numeric conventions of the C library back to "C". The client's application object
// calls it as it is made, before anything converts a number.
void UseFixedNumberNotation();

} // namespace client

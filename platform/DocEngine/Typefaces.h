// Typefaces by number, as records that keep a typeface in a 32-bit field
// name it: the font families fontconfig knows on this machine, sorted
// without regard to case and numbered from 0; a family it does not know
// (named by a document from another machine) gets the next free number the
// first time it is asked for, for the rest of the process.
#pragma once

#include "Strings/QvoString.h"

int TypefaceNumber(const QvoString& family);
// The family of a number; empty for a negative or unknown one.
QvoString TypefaceName(int number);

// Numbers shown in a value format of the format table, and typed text read
// back as a number.
#pragma once

#include "Strings/QvoString.h"

// The number as the format shows it: a number format gives as many decimals
// as it has placeholders after its point, and groups thousands when it has
// a comma before; any other format gives the shortest exact form ("12.5").
QvoString FMTFormatDouble(int formatId, double value);
// The whole text (blanks around it allowed) as a finite number; false when
// it is empty or not one.
bool FMTStringToDouble(const QvoString& text, double& value);

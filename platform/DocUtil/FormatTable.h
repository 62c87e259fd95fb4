// The process's table of value formats: each distinct format string has one
// id for the life of the process, and a kind (general, number, date, text)
// read from its placeholders.
#pragma once

#include "Strings/QvoString.h"

// Numbers and dates (3 and 4) are the numeric kinds: their values sum.
enum FormatType : int {
    kFormatGeneral = 1,  // shown as typed: "General" or no format
    kFormatText = 2,     // anything else: a literal pattern
    kFormatNumber = 3,   // digit placeholders 0 and #
    kFormatDate = 4,     // day, month, year, hour or second placeholders
};

// The id of the format (1 and above; the same text gives the same id), or 0
// when the text is longer than kLongestFormat characters or the table is full.
inline constexpr int kLongestFormat = 255;
int FMTLoadFormatString(const QvoString& format);
// The kind of a format's values; 0 for an id the table does not hold.
int FMTGetFormatType(int formatId);
// The text of a format id; empty for an unknown id.
QvoString FMTGetFormatString(int formatId);

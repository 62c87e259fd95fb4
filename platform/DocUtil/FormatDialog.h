// The application's format table as one object, what the object-data
// editors ask of it, and the format dialog. Headless, the dialog takes its
// choice from the chooser the application installs (a script's answer).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Strings/QvoString.h"

struct FMTFormatTable;

// The process's table (the one FormatTable.h fills).
FMTFormatTable* FMTGetProcessFormatTable();
// "General".
int FMTGetDefaultGeneralFormat(FMTFormatTable* table);
// The format's text as files keep it; empty for an unknown id.
QvoString FMTGetInternationalFormatString(FMTFormatTable* table, int formatId);
// How a sample number looks in the format (the kind is the dialog's own: 1 a plain number).
QvoString FMTGetFormatSample(FMTFormatTable* table, int formatId, int sampleKind);

// The dialog's choice: a format text, or nothing when the user cancels.
using FMTFormatChooser = std::function<std::optional<QvoString>(int currentFormatId)>;
void FMTSetFormatChooser(FMTFormatChooser chooser);
// Checks a name the user types in the dialog against the caller's names.
using FMTNameCheck = std::function<bool(std::uint16_t nameKey)>;
// Shows the dialog on `formatId`; true with the chosen id in `formatId`,
// false (unchanged) when cancelled, without a chooser or for a format the
// table cannot hold.
bool FMTInvokeFormatDlg(FMTFormatTable* table, int mode, int& formatId, void* document, const FMTNameCheck& nameCheck);

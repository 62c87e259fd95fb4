// The paper-type table of the utilities: predefined papers by type number
// (0 the custom paper), found by size and name.
#pragma once

#include "Strings/QvoString.h"

struct PaperInfo {
    QvoString guid;         // identity of the paper (GUID text)
    QvoString name;         // display name
    double width = 0;       // portrait, internal units
    double height = 0;
    int unit = 0;           // the unit the paper is measured in
    double resolution = 0;  // engine resolution, 0 when the paper has none
    bool custom = false;
};

// TODO: these belong to CPaperTypeMgr once its layer publishes them.
namespace PaperTypes {

inline constexpr int kCustomPaper = 0;
inline constexpr int kPrinterPaper = 1;  // takes its size from the printer

int GetCount();
bool GetPaperInfoAt(int type, PaperInfo& info);
QvoString GetPaperGUIDAt(int type);
// The type of a number read from a file or item (unknown numbers: custom).
int GetTypeFromInt(int value);
// The predefined paper of that size in either orientation (within a
// hundredth of a millimetre); -1 when none.
int FindPredefinedPaper(double width, double height, PaperInfo& info);
// As FindPredefinedPaper, preferring the paper named `name` among those of
// that size.
int FindPredefinedPaperByName(double width, double height, const QvoString& name, PaperInfo& info);
bool IsCustomPaper(const PaperInfo& info);
// Index of a custom paper among the user's custom papers; -1 when none.
int FindCustomPaperIndex(const PaperInfo& info);

}  // namespace PaperTypes

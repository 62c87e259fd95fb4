/*
 * Answers paper questions from a fixed table alone, with no file, no user papers and no state that
 * changes. The type number is the row's position; searches by size go through
 * FindPredefinedPaperByName, which fills the result by GetPaperInfoAt.
 */
#include "CommonUtil/PaperTypes.h"

#include <cmath>

#include "CommonUtil/Units.h"

namespace {

struct PaperRow {
    const wchar_t* guid;
    const wchar_t* name;
    double width, height;
    int unit;
};

constexpr double kInch = kInternalUnitsPerInch;
constexpr double kMm = kInternalUnitsPerMillimetre;

// Rows 0 and 1 must stay in place to match kCustomPaper and kPrinterPaper. The nine rows agree in
// order and GUID with the first nine of the paper manager's longer table, so a type number means
// the same paper in both.
constexpr PaperRow kPapers[] = {
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0000", L"Custom", 0, 0, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0001", L"From Printer", 0, 0, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0002", L"Letter", 8.5 * kInch, 11 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0003", L"Legal", 8.5 * kInch, 14 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0004", L"Tabloid", 11 * kInch, 17 * kInch, UNIT_INCHES},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0005", L"A3", 297 * kMm, 420 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0006", L"A4", 210 * kMm, 297 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0007", L"A5", 148 * kMm, 210 * kMm, UNIT_MILLIMETERS},
    {L"1f1a6a0e-4c1b-4f0e-9d4e-2c6f0c6a0008", L"B5", 176 * kMm, 250 * kMm, UNIT_MILLIMETERS},
};
constexpr int kCount = static_cast<int>(sizeof(kPapers) / sizeof(kPapers[0]));
constexpr double kTolerance = kInternalUnitsPerMillimetre / 100;

bool Near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// Either orientation matches: 297 by 210 mm finds A4 through the second pair.
bool SameSize(const PaperRow& row, double width, double height) {
    return (Near(row.width, width) && Near(row.height, height)) ||
           (Near(row.width, height) && Near(row.height, width));
}

}  // namespace

namespace PaperTypes {

int GetCount() { return kCount; }

bool GetPaperInfoAt(int type, PaperInfo& info) {
    if (type < 0 || type >= kCount) return false;
    const PaperRow& row = kPapers[type];
    // The values are given by position, so they must follow the order of PaperInfo's members; the
    // 0 is the resolution.
    info = PaperInfo{row.guid, row.name, row.width, row.height, row.unit, 0, type == kCustomPaper};
    return true;
}

QvoString GetPaperGUIDAt(int type) {
    return type >= 0 && type < kCount ? QvoString(kPapers[type].guid) : QvoString();
}

// With nine rows, 8 stays 8 while 9 and -1 become 0.
int GetTypeFromInt(int value) { return value >= 0 && value < kCount ? value : kCustomPaper; }

int FindPredefinedPaperByName(double width, double height, const QvoString& name, PaperInfo& info) {
    int found = -1;
    // Starting at 2 skips the two rows without a size. The first match by size stands unless a
    // later one also matches by name; info is written only when something is found.
    for (int type = kPrinterPaper + 1; type < kCount; ++type) {
        if (!SameSize(kPapers[type], width, height)) continue;
        if (found < 0 || name == kPapers[type].name) found = type;
        if (name == kPapers[type].name) break;
    }
    if (found >= 0) GetPaperInfoAt(found, info);
    return found;
}

int FindPredefinedPaper(double width, double height, PaperInfo& info) {
    // An empty name equals no row's name, so the first paper of that size is taken.
    return FindPredefinedPaperByName(width, height, QvoString(), info);
}

bool IsCustomPaper(const PaperInfo& info) { return info.custom; }

// This table holds no user papers, so the answer is the same for every paper.
int FindCustomPaperIndex(const PaperInfo&) { return -1; }

}  // namespace PaperTypes

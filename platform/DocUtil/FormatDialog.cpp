#include "DocUtil/FormatDialog.h"

#include <mutex>

#include "DocUtil/FormatTable.h"
#include "DocUtil/NumberFormat.h"

struct FMTFormatTable {};

namespace {

struct Chooser {
    std::mutex lock;
    FMTFormatChooser choose;
};

Chooser& TheChooser() {
    static Chooser chooser;
    return chooser;
}

}  // namespace

FMTFormatTable* FMTGetProcessFormatTable() {
    static FMTFormatTable table;
    return &table;
}

int FMTGetDefaultGeneralFormat(FMTFormatTable*) { return FMTLoadFormatString(L"General"); }

QvoString FMTGetInternationalFormatString(FMTFormatTable*, int formatId) { return FMTGetFormatString(formatId); }

QvoString FMTGetFormatSample(FMTFormatTable*, int formatId, int) { return FMTFormatDouble(formatId, -1234.5); }

void FMTSetFormatChooser(FMTFormatChooser chooser) {
    Chooser& c = TheChooser();
    std::lock_guard guard(c.lock);
    c.choose = std::move(chooser);
}

bool FMTInvokeFormatDlg(FMTFormatTable* table, int, int& formatId, void*, const FMTNameCheck&) {
    FMTFormatChooser choose;
    {
        Chooser& c = TheChooser();
        std::lock_guard guard(c.lock);
        choose = c.choose;
    }
    if (!table || !choose) return false;
    const std::optional<QvoString> chosen = choose(formatId);
    if (!chosen) return false;
    const int id = FMTLoadFormatString(*chosen);
    if (!id) return false;
    formatId = id;
    return true;
}

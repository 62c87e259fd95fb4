/*
 * Holds one process-wide opener and calls it with the view; a null view or an empty opener opens
 * nothing and answers false.
 */
#include "AppFunctionalCore/ObjectData/ObjectDataSpreadsheet.h"

namespace {

ObjectDataSpreadsheetOpener& Opener() {
    // As a function-local static it is constructed on first use, so an opener can be installed
    // even during static initialization.
    static ObjectDataSpreadsheetOpener opener;
    return opener;
}

}  // namespace

void SetObjectDataSpreadsheetOpener(ObjectDataSpreadsheetOpener opener) { Opener() = std::move(opener); }

bool OpenObjectDataSpreadsheet(CDrawlibView* view) {
    if (!view || !Opener()) return false;
    Opener()(view);
    return true;
}

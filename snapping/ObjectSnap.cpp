#include "snapping/ObjectSnap.h"

#include "AppFrameWork/QZDoc2/DocGenericPrefs.h"
#include "Utilities/CallJournal.h"
#include "snapping/SnappingPreferences.h"

long CObjectSnap::GetAlignmentGuideMarginX(CDrawlibDoc* document) {
    QZPrefs::Gravity::CarryOverOldMargins(document);
    return QZPrefs::Gravity::DocumentValue(document, QZPrefs::Gravity::MarginPreference(true));
}

long CObjectSnap::GetAlignmentGuideMarginY(CDrawlibDoc* document) {
    QZPrefs::Gravity::CarryOverOldMargins(document);
    return QZPrefs::Gravity::DocumentValue(document, QZPrefs::Gravity::MarginPreference(false));
}

void CObjectSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CObjectSnap::NotifyShutdown::OnAppShuttingDown");
}

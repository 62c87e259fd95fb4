/*
 * Turns each report into one line of text and hands it to the call journal as a step.
 */
#include "DocEngine/FeatureUse.h"

#include "Utilities/CallJournal.h"

void TrackFeature(const QvoString& feature) { QvoUtils::JournalStep("TrackFeature " + feature.ToUtf8()); }

void RegisterFileFormatUse(const QvoString& usage, const QvoString& path, const QvoString& filterName,
                           const QvoString& detail, bool success) {
    // An empty filter name still shows as "[]", while an empty detail adds not even a space.
    QvoUtils::JournalStep("RegisterFileFormatUse " + usage.ToUtf8() + " " + path.ToUtf8() + " [" +
                          filterName.ToUtf8() + "]" + (detail.IsEmpty() ? "" : " " + detail.ToUtf8()) +
                          (success ? " ok" : " unused"));
}

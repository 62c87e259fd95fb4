#include "DocEngine/FeatureUse.h"

#include "Utilities/CallJournal.h"

void TrackFeature(const QvoString& feature) { QvoUtils::JournalStep("TrackFeature " + feature.ToUtf8()); }

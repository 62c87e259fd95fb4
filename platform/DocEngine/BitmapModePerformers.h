// The performers of the bitmap colour-mode conversion (kind 344), the
// resample (kind 345), the link resolution (kind 313) and the link update
// (kind 1250) steps.
#pragma once

#include "DocEngine/EnginePerformers.h"

void AddBitmapModePerformers(const PerformerSink& add);

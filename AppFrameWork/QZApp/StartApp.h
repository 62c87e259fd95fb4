// The core's start-up entry (declared for the launcher in LoaderApplication.h).
#pragma once

#include "AppFrameWork/QZApp/LoaderApplication.h"

// The record as StartApp fills it before the preference step: module
// instance, loader, loader text, the callbacks (view class pointed at the
// given callable). Field 22 stays empty.
struct StartupRecord;
struct ViewClassRegistration;
void PrepareStartupRecord(StartupRecord& record, ILoaderApplication* loader,
                          const ViewClassRegistration& viewClasses);

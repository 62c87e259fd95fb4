// The callbacks of the start-up record: how the framework reaches the
// application while it runs. Each reads the application slot first and,
// while it is empty, answers its empty value (false; true for the
// macro-host query) without doing anything else.
#pragma once

#include "Framework/StartupRecord.h"

// Fills the callback pairs idle to print preview (not the view class).
void FillStartupCallbacks(StartupRecord& record);

// The stateless callable behind the view-class callback: registers the one
// view class "WQZView" with the template kind "view,sdiView".
struct ViewClassRegistration {
    bool operator()(Framework::IViewClassRegistrar& registrar) const;
};
// Points the record's view-class callback at the callable (which must
// outlive the record's use).
void SetViewClassCallback(StartupRecord& record, const ViewClassRegistration& registration);

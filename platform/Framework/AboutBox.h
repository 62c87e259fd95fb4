// The framework's About box: what the application puts in it, shown in the
// application's data context. The headless framework prints it.
#pragma once

#include "Strings/QvoString.h"

class IDataContext;

struct WAboutInfo {
    QvoString backgroundImage;  // the skin's about-box image; empty without a skin
    QvoString applicationName;
    QvoString nameText;
    QvoString titleText;
};

namespace Framework {
void ShowAboutBox(IDataContext* context, const WAboutInfo& info);
}  // namespace Framework

/*
 * Prints the About box as one line, adding the name only when it differs from the title.
 */
#include "Framework/AboutBox.h"

#include "Framework/ConsoleOutput.h"

namespace Framework {

void ShowAboutBox(IDataContext*, const WAboutInfo& info) {
    QvoString line = L"[about] " + info.titleText;
    if (!info.nameText.empty() && !(info.nameText == info.titleText)) line += L" - " + info.nameText;
    PrintLine(line);
}

}  // namespace Framework

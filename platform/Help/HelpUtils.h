// The help system.
#pragma once

#include "Strings/QvoString.h"

void UTLHelpInit();
// Shows a help topic; headless, it prints the topic.
void UTLShowHelp(const wchar_t* topic);

namespace HelpUtils {
void Startup(const QvoString& helpFolder, const QvoString& appHelpFolder, int firstSetting, int secondSetting,
             bool online);
void Shutdown();
bool IsStarted();
void ShowHelp(unsigned helpId, const QvoString& topic);
// The last topic shown (tests).
QvoString LastTopic();
}  // namespace HelpUtils

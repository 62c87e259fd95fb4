// "recover": offers again the backups an earlier run left, so that a script
// answers the recovery question as it answers any other (the "answer" lines
// before it).
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "Framework/ConsoleVerbs.h"

namespace {

QvoString RecoverVerb(const std::vector<QvoString>& words) {
    if (!words.empty()) return L"takes no arguments";
    if (AutoBackupTask::BackupsOfEarlierRuns().empty()) return L"no backup of an earlier run is waiting";
    AutoBackupTask::RecoverBackupFilesAtStartup();
    return {};
}

const bool kRegistered =
    (Framework::RegisterConsoleVerb(L"recover", RecoverVerb,
                                    L"offer again the backups an earlier run left (answer yes, no or cancel first)"),
     true);

}  // namespace

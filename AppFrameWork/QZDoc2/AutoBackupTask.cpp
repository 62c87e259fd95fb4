#include "AppFrameWork/QZDoc2/AutoBackupTask.h"

#include <atomic>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "DocEngine/CDrawlibApp.h"
#include "Utilities/CallJournal.h"

namespace {
std::atomic<int> g_steps{0};
}  // namespace

bool AutoBackupTask::IsAutoBackupEnabled() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app && app->GetAppPrefs().GetAutoBackup();
}
int AutoBackupTask::StepsRun() noexcept { return g_steps; }

bool AutoBackupTask::CanRunAutoBackup() { return IsAutoBackupEnabled() && GetActiveDocument() != nullptr; }

void AutoBackupTask::Tick() {
    if (CanRunAutoBackup()) Run();
}

bool AutoBackupTask::Run() {
    if (!GetActiveDocument()) return false;
    QvoUtils::JournalStep("AutoBackupTask::Run");
    ++g_steps;
    return true;
}

void AutoBackupTask::CleanUpRecoveryFiles() { QvoUtils::JournalStep("AutoBackupTask::CleanUpRecoveryFiles"); }

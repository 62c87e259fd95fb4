#include "AppFrameWork/QZDoc2/AutoBackupTask.h"

#include <atomic>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "Utilities/CallJournal.h"

namespace {
std::atomic<bool> g_enabled{true};
std::atomic<int> g_steps{0};
}  // namespace

void AutoBackupTask::SetAutoBackupEnabled(bool on) noexcept { g_enabled = on; }
bool AutoBackupTask::IsAutoBackupEnabled() noexcept { return g_enabled; }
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

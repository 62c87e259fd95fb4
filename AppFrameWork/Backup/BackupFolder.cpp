/*
 * Decides where backup files go and what they are called. The folder chosen in the preference is
 * used while it exists; otherwise a private folder under the user's data folder takes over and a
 * missing choice is overwritten in the preference. File names come from a title and a number, and
 * the search for a free path counts the number up. Failure to find a folder or a path is reported
 * as an empty string.
 */
#include "AppFrameWork/Backup/BackupFolder.h"

#include <cwctype>

#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/FileProbe.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace QZPrefs {
CAppPrefObject<QvoString> AutoBackupFolder(L"Application", L"AutoBackupFolder", QvoString());
CAppPrefObject<int> AutoBackupFolderSwitch(L"Application", L"AutoBackupFolderSwitch", 1);
}  // namespace QZPrefs

namespace Backup {

namespace {
constexpr const wchar_t* kBackupPrefixText = L"8180f4a0-38d9-47b0-b0f6-fef6609b3e63";
// Enough attempts for any folder a user keeps; the search never loops forever.
constexpr int kMaxNumber = 10000;

QvoString WithoutTrailingSeparator(QvoString folder) {
    // The length test keeps a lone separator, so a root folder does not shrink to the empty
    // string, which means that no folder was chosen.
    while (folder.GetLength() > 1 && SystemIO::Path::IsSeparator(folder[folder.GetLength() - 1]))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}
}  // namespace

QvoString PrivateBackupFolder() {
    QvoString data = SystemIO::UserFolders::Data();
    if (data.IsEmpty()) return QvoString();
    QvoString folder = SystemIO::Path::Combine(data, L"Backup");
    return SystemIO::UserFolders::EnsurePrivate(folder) ? folder : QvoString();
}

QvoString ResolveBackupFolder() {
    QvoString chosen = WithoutTrailingSeparator(QZPrefs::AutoBackupFolder.GetValue());
    if (!chosen.IsEmpty() && SystemIO::Folder::Exists(chosen)) return chosen;
    QvoString fallback = PrivateBackupFolder();
    if (fallback.IsEmpty()) return QvoString();
    // An empty preference already means the default and stays as it is. After this rewrite the
    // next call finds the private folder as the chosen one.
    if (!chosen.IsEmpty()) {
        QZPrefs::AutoBackupFolder.SetValue(SystemIO::Path::AddBackslash(fallback));
        QZPrefs::AutoBackupFolderSwitch.SetValue(0);
    }
    return fallback;
}

bool IsDeletableBackupFile(const QvoString& path) {
    QvoString chosen = WithoutTrailingSeparator(QZPrefs::AutoBackupFolder.GetValue());
    // Both folders count, so a backup in the private folder stays deletable after another folder
    // is chosen.
    return SystemIO::IsRegularFileDirectlyIn(path, chosen) ||
           SystemIO::IsRegularFileDirectlyIn(path, PrivateBackupFolder());
}

QvoString BackupFileName(const QvoString& title, int number) {
    QvoString base = title;
    QvoString extension = SystemIO::Path::GetExtension(title);
    if (!extension.IsEmpty()) base = title.Left(title.GetLength() - extension.GetLength());
    QvoString prefix = Framework::Resources::GetString(kBackupPrefixText);
    if (prefix.IsEmpty()) prefix = L"AutoBackup_of_";
    // Numbers below 2 add no suffix: "Plan" with 2 becomes "Plan_2" between prefix and extension,
    // before the upper-casing.
    QvoString name = prefix + (number < 2 ? base : QvoString::Format(L"%ls_%d", base.c_str(), number)) +
                     GetNativeExtension();
    std::wstring upper(name.view());
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    return QvoString(upper.c_str());
}

QvoString FindFreeBackupPath(const QvoString& folder, const QvoString& title) {
    if (folder.IsEmpty()) return QvoString();
    for (int number = 1; number <= kMaxNumber; ++number) {
        QvoString candidate = SystemIO::Path::Combine(folder, BackupFileName(title, number));
        if (SystemIO::File::Exists(candidate)) continue;
        // A free name that cannot be created ends the search; higher numbers are not tried.
        return SystemIO::ProbeCreateFile(candidate) ? candidate : QvoString();
    }
    return QvoString();
}

}  // namespace Backup

/*
 * Builds one MAPI message from the file paths and the subject and hands it to the mail program
 * with its dialog open.
 */
#include "services/SendTo/SendByMail.h"

#include <string>

#include "Component/MessageMgr.h"
#include "Mapi/Mapi.h"
#include "ResourceLib/Resources.h"

namespace {

void ShowMailError(int legacyId) {
    QvoComponent::MessageMgr::ShowError(Framework::Resources::GetLegacyString(L"QZCore", legacyId));
}

}  // namespace

void SendFilesByMail(const std::vector<QvoString>& files, const QvoString& subject) {
    if (!MAPIIsAvailable()) {
        ShowMailError(61840);
        return;
    }
    std::vector<std::string> paths;
    for (const QvoString& file : files)
        if (!file.IsEmpty()) paths.push_back(file.ToUtf8());
    // The descriptors point into the strings of paths, so paths must be complete before this loop
    // and stay unchanged until the send returns.
    std::vector<MapiFileDesc> attachments(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        // In MAPI, -1 means the attachment has no set place in the message text.
        attachments[i].position = -1;
        attachments[i].pathName = paths[i].c_str();
        attachments[i].fileName = paths[i].c_str();
    }
    const std::string subjectText = subject.ToUtf8();
    MapiMessage message;
    message.subject = subjectText.c_str();
    message.fileCount = ULONG_MAPI(attachments.size());
    message.files = attachments.data();
    // The headless frame has no modal loop to enter around the mail program.
    const ULONG_MAPI result = MAPISendMail(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    // With the standard MAPI codes, 2 and anything above 3 show the error, while 0 (sent), 1
    // (cancelled) and 3 (failed logon) stay silent.
    if (result == MAPI_E_FAILURE || result > MAPI_E_LOGIN_FAILURE) ShowMailError(61842);
}

/*
 * Turns command-line names into start-up requests and works out which initial action applies. Each
 * file argument is expanded for wildcards first, and each resulting name is then classified by its
 * prefix. The initial action comes from a separate chain of rules in which a later rule overrides
 * an earlier one. Only ReadStartupCommandLine asks the start-up service for anything.
 */
#include "AppFrameWork/QZApp/StartupArguments.h"

#include "Config/AppStartup.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

void SplitValue(const QvoString& value, StartupRequest& request) {
    std::vector<QvoString> parts = value.Tokenize(L";");
    if (parts.size() > 0) request.first = parts[0];
    // Parts after the second are ignored.
    if (parts.size() > 1) request.second = parts[1];
}

}  // namespace

std::vector<QvoString> ExpandStartupFileArgument(const QvoString& argument) {
    QvoString folder, name;
    // Wildcards count only in the file name; one in the folder part leaves the argument as it is.
    if (SystemIO::Path::Split(argument, folder, name) && (name.Contains(L"*") || name.Contains(L"?"))) {
        if (folder.IsEmpty()) folder = SystemIO::Path::GetCurrentFolder();
        return SystemIO::File::Find(folder, name);
    }
    return {argument};
}

StartupRequest ClassifyStartupName(const QvoString& name) {
    StartupRequest request;
    request.name = name;
    if (name.Contains(kComponentSourcePrefix)) {
        request.kind = StartupRequestKind::ComponentSource;
        // "COMPSOURCE=a;b" leaves "a;b", so first is "a" and second is "b"; the bare prefix leaves
        // both empty.
        SplitValue(name.GetLength() > 11 ? name.Mid(11) : QvoString(), request);
    } else if (name.Contains(kWatermarkPrefix)) {
        request.kind = StartupRequestKind::Watermark;
        SplitValue(name.GetLength() > 10 ? name.Mid(10) : QvoString(), request);
    }
    return request;
}

std::vector<StartupRequest> BuildStartupRequests(const std::vector<QvoString>& fileArguments) {
    std::vector<StartupRequest> requests;
    for (const QvoString& argument : fileArguments)
        for (const QvoString& name : ExpandStartupFileArgument(argument)) requests.push_back(ClassifyStartupName(name));
    return requests;
}

InitialActionDecision DecideInitialAction(const InitialActionInputs& inputs) {
    InitialActionDecision decision;
    int preference = inputs.preference;
    // A preference that is already 0 needs no reset, so none is reported.
    if ((inputs.messagingState == kMessagingStateResetsInitialAction || inputs.hasDownloadParameters) &&
        preference != 0) {
        decision.resetPreference = true;
        preference = 0;
    }
    decision.action = preference;
    // Works on the action after the reset: preference 3 with messaging state 8 and the minimized
    // switch becomes 0 and then 1, with resetPreference set.
    if (inputs.minimizedSwitch && decision.action == kInitialWelcomeScreen) decision.action = kInitialNewDocument;
    // Comes last, so recovered files win over every choice above.
    if (inputs.recoveredFiles) decision.action = kInitialAfterRecovery;
    return decision;
}

StartupCommandLine ReadStartupCommandLine() {
    const ApplicationInfo::AppStartup& startup = ApplicationInfo::AppStartup::GetInstance();
    StartupCommandLine commandLine;
    commandLine.fileArguments = startup.GetFileList();
    commandLine.downloadParameters = startup.GetNamedList(L"DL_PARAMS");
    commandLine.minimized = startup.HasSwitch(L"MIN");
    return commandLine;
}

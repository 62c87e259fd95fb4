// The start-up arguments as requests, and the choice of the initial action
// when there are none. Pure functions: the application's welcome-screen
// handler gathers the inputs and carries the requests out.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

enum class StartupRequestKind { OpenFile, ComponentSource, Watermark };

struct StartupRequest {
    StartupRequestKind kind = StartupRequestKind::OpenFile;
    QvoString name;    // the name as given (after wildcard expansion)
    QvoString first;   // the value's first ";"-separated part
    QvoString second;  // its second part
};

inline constexpr const wchar_t* kComponentSourcePrefix = L"COMPSOURCE=";  // 11 characters
inline constexpr const wchar_t* kWatermarkPrefix = L"WATERMARK=";         // 10 characters

// A file argument whose file name holds "*" or "?" stands for every
// matching file of its folder (sorted, not recursive; none when nothing
// matches); any other argument stands for itself.
std::vector<QvoString> ExpandStartupFileArgument(const QvoString& argument);

// "COMPSOURCE=" anywhere in the name makes a component source, else
// "WATERMARK=" anywhere a watermark: the first 11 (10) characters are
// dropped whatever they are, and the rest is split at ";".
StartupRequest ClassifyStartupName(const QvoString& name);

// All requests of the file arguments, in command-line order.
std::vector<StartupRequest> BuildStartupRequests(const std::vector<QvoString>& fileArguments);

// Initial actions of the "StartUpInitialAction" preference.
enum InitialAction : int {
    kInitialWelcomeScreen = 0,
    kInitialNewDocument = 1,
    kInitialOpenDocument = 2,
    kInitialOpenRecentFile = 3,
    kInitialNewFromTemplate = 4,
    kInitialAfterRecovery = 6,
};

// The in-product messaging state that, like "DL_PARAMS", resets the action.
inline constexpr int kMessagingStateResetsInitialAction = 8;

struct InitialActionInputs {
    int preference = 0;          // StartUpInitialAction
    bool minimizedSwitch = false;  // "MIN"
    bool hasDownloadParameters = false;  // "DL_PARAMS" not empty
    int messagingState = 0;
    bool recoveredFiles = false;  // RecoverBackupFilesAtStartup answered true
};

struct InitialActionDecision {
    int action = kInitialWelcomeScreen;
    bool resetPreference = false;  // store 0 in StartUpInitialAction
};

InitialActionDecision DecideInitialAction(const InitialActionInputs& inputs);

// What the handler asks of the start-up service's command line.
struct StartupCommandLine {
    std::vector<QvoString> fileArguments;  // in command-line order
    std::vector<QvoString> downloadParameters;  // the list "DL_PARAMS"
    bool minimized = false;  // the switch "MIN"
};
StartupCommandLine ReadStartupCommandLine();

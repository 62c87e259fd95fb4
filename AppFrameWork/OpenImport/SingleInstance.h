// One running instance per user: a second launch hands its start-up files to
// the running instance as open, component-source and watermark commands over
// the single-instance channel and ends; the running instance serves the
// channel from its idle time.
#pragma once

#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/StartupArguments.h"
#include "Dde/DdeChannel.h"

// The command texts of the start-up requests, in order; relative paths are
// made absolute against the current folder.
std::vector<QvoString> BuildHandOverCommands(const std::vector<StartupRequest>& requests);

// When another instance serves the channel, sends it the commands of the
// requests and answers true (this launch then ends); false when none runs.
bool HandOverToRunningInstance(const std::vector<StartupRequest>& requests,
                               const QvoString& channelPath = QvoDde::DefaultChannelPath());

class SingleInstanceServer {
public:
    explicit SingleInstanceServer(const QvoString& channelPath = QvoDde::DefaultChannelPath());
    ~SingleInstanceServer();
    SingleInstanceServer(const SingleInstanceServer&) = delete;
    SingleInstanceServer& operator=(const SingleInstanceServer&) = delete;

    // Listens and serves the channel on each idle period ("AppIdle").
    bool Start();
    // Runs the commands waiting now; how many ran.
    int Poll();
    QvoDde::DdeChannelServer& Channel() noexcept { return m_channel; }

    // The application's server, started once (null until then).
    static SingleInstanceServer* StartForApplication();
    static void StopForApplication();

    // The idle listener: serves what is waiting.
    void OnIdle();

private:
    QvoDde::DdeChannelServer m_channel;
    bool m_listening = false;
};

// The services of the instance that runs for the user: the channel server,
// the instance's registration (the exit clean-up counts the others) and the
// automatic-backup timer. Stopped by the application's "ExitInstance".
void StartRunningInstanceServices();
void StopRunningInstanceServices();

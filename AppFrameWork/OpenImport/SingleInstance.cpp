/*
 * Turns start-up requests into command texts and sends them to an instance that already serves the
 * channel, or makes this process the one that serves it. A server listens first and then hooks
 * itself to "AppIdle", so waiting commands run between other work on the user-interface thread.
 * One server is kept for the application, and a process-wide service object starts it together
 * with the instance registration and the backup timer. That object also listens for "ExitInstance"
 * and then takes everything down again.
 */
#include "AppFrameWork/OpenImport/SingleInstance.h"

#include "AppFrameWork/Backup/AutoBackupTimer.h"
#include "AppFrameWork/OpenImport/DdeCommands.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "Utilities/AppInstances.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Dde/DdeCommand.h"
#include "Utilities/Path.h"

namespace {

std::unique_ptr<SingleInstanceServer>& ApplicationServer() {
    static std::unique_ptr<SingleInstanceServer> server;
    return server;
}

// The running instance may have another current folder, so a relative path has to be resolved
// here, before it is sent. An empty path stays empty instead of becoming the current folder.
QvoString Absolute(const QvoString& path) {
    if (path.IsEmpty() || SystemIO::Path::IsSeparator(path[0])) return path;
    return SystemIO::Path::Combine(SystemIO::Path::GetCurrentFolder(), path);
}

// Declared ahead because the server's methods use it before its definition further down.
QvoUtils::Delegate<void()> IdleHandler(SingleInstanceServer* server);

}  // namespace

std::vector<QvoString> BuildHandOverCommands(const std::vector<StartupRequest>& requests) {
    std::vector<QvoString> commands;
    for (const StartupRequest& request : requests) {
        switch (request.kind) {
        case StartupRequestKind::OpenFile:
            commands.push_back(QvoDde::FormatDdeCommand(QvoDde::kDdeOpen, Absolute(request.name)));
            break;
        // The running instance splits "source;rest" as the start-up would have.
        case StartupRequestKind::ComponentSource:
            // With the current folder /home/u, second "a.lib" and first "Bolt" give the text
            // "/home/u/a.lib;Bolt". Only the part before the semicolon is a path and gets
            // resolved.
            commands.push_back(QvoDde::FormatDdeCommand(QvoDde::kDdeComponentSource,
                                                        Absolute(request.second) + L";" + request.first));
            break;
        case StartupRequestKind::Watermark:
            commands.push_back(
                QvoDde::FormatDdeCommand(QvoDde::kDdeWatermark, Absolute(request.second) + L";" + request.first));
            break;
        }
    }
    return commands;
}

bool HandOverToRunningInstance(const std::vector<StartupRequest>& requests, const QvoString& channelPath) {
    if (!QvoDde::DdeChannelClient::IsServerRunning(channelPath)) return false;
    for (const QvoString& command : BuildHandOverCommands(requests)) QvoDde::DdeChannelClient::Send(command, channelPath);
    return true;
}

SingleInstanceServer::SingleInstanceServer(const QvoString& channelPath) : m_channel(channelPath) {}

SingleInstanceServer::~SingleInstanceServer() {
    // The handler is built anew from the same object and method that Start registered, so both
    // calls describe the same listener. It must be gone before the object is, or the next idle
    // event would call into a destroyed server.
    if (m_listening) IAppEventBroadcaster::GetInstance().RemoveListener<>(L"AppIdle", IdleHandler(this));
}

bool SingleInstanceServer::Start() {
    if (m_listening) return true;
    // A failed Listen leaves m_listening false, so no idle listener is added, the destructor has
    // none to remove, and Start can be tried again.
    if (!m_channel.Listen()) return false;
    m_listening = true;
    IAppEventBroadcaster::GetInstance().AddListener<>(L"AppIdle", IdleHandler(this));
    return true;
}

int SingleInstanceServer::Poll() {
    // The commands run here, on the user-interface thread, one connection at a time.
    return m_channel.Poll([](const QvoString& command) { return ExecuteDdeCommandText(command); });
}

void SingleInstanceServer::OnIdle() { Poll(); }

SingleInstanceServer* SingleInstanceServer::StartForApplication() {
    auto& server = ApplicationServer();
    if (!server) {
        server = std::make_unique<SingleInstanceServer>();
        // A server that cannot listen is dropped at once. The caller gets null, and a later call
        // makes a new attempt.
        if (!server->Start()) server.reset();
    }
    return server.get();
}

// Destroying the server also removes its idle listener; without a server this does nothing.
void SingleInstanceServer::StopForApplication() { ApplicationServer().reset(); }

namespace {
QvoUtils::Delegate<void()> IdleHandler(SingleInstanceServer* server) {
    return QvoUtils::Delegate<void()>::FromMember(server, &SingleInstanceServer::OnIdle);
}
}  // namespace

namespace {

// Lives until the process ends, so its listener never outlives it.
class RunningInstanceServices {
public:
    static RunningInstanceServices& Get() {
        static RunningInstanceServices* services = new RunningInstanceServices();
        return *services;
    }
    void Start() {
        // Repeated starts are harmless to the registration, which is made only while none is held.
        if (!m_registration) m_registration = std::make_unique<QvoUtils::AppInstanceRegistration>(ApplicationInstanceName());
        SingleInstanceServer::StartForApplication();
        Backup::StartAutoBackupTimer();
        // The flag keeps a second Start from adding the exit listener twice, which a single
        // removal in Stop would not undo.
        if (!m_listening) {
            IAppEventBroadcaster::GetInstance().AddListener<>(L"ExitInstance", Handler());
            m_listening = true;
        }
    }
    // Reached both from the exit event and from StopRunningInstanceServices. The registration is
    // given up last, after the timer and the channel server have been stopped, and a later Start
    // can set everything up again.
    void Stop() {
        if (m_listening) IAppEventBroadcaster::GetInstance().RemoveListener<>(L"ExitInstance", Handler());
        m_listening = false;
        Backup::StopAutoBackupTimer();
        SingleInstanceServer::StopForApplication();
        m_registration.reset();
    }
    void OnExitInstance() { Stop(); }

private:
    QvoUtils::Delegate<void()> Handler() {
        return QvoUtils::Delegate<void()>::FromMember(this, &RunningInstanceServices::OnExitInstance);
    }
    std::unique_ptr<QvoUtils::AppInstanceRegistration> m_registration;
    bool m_listening = false;
};

}  // namespace

void StartRunningInstanceServices() { RunningInstanceServices::Get().Start(); }
void StopRunningInstanceServices() { RunningInstanceServices::Get().Stop(); }

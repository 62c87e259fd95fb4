// The single-instance channel: a Unix-domain socket in the user's runtime
// folder (mode 0700) through which a second launch hands its commands to the
// running instance. The server accepts a command only when the connecting
// process belongs to the same user (SO_PEERCRED); the check is injectable so
// tests can play another user.
//
// On the wire: a 32-bit little-endian length and the command in UTF-8; the
// answer is a 32-bit little-endian result (the handler's, or a refusal code).
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "Strings/QvoString.h"

namespace QvoDde {

inline constexpr int kChannelRefused = -1;    // the peer is not this user
inline constexpr int kChannelMalformed = -2;  // no readable command arrived

// "<runtime folder>/dde.socket"; empty without a runtime folder.
QvoString DefaultChannelPath();

class DdeChannelServer {
public:
    using PeerCheck = std::function<bool(uid_t peerUid)>;
    using Handler = std::function<int(const QvoString& command)>;

    explicit DdeChannelServer(const QvoString& socketPath = DefaultChannelPath());
    ~DdeChannelServer();
    DdeChannelServer(const DdeChannelServer&) = delete;
    DdeChannelServer& operator=(const DdeChannelServer&) = delete;

    // Starts listening. False when another instance listens on the path or
    // the socket cannot be made (why in `error`). A socket file left by an
    // instance that ended is replaced.
    bool Listen(QvoString* error = nullptr);
    bool IsListening() const noexcept { return m_fd >= 0; }
    const QvoString& GetPath() const noexcept { return m_path; }
    // Default: the peer's user id equals this process's effective user id.
    void SetPeerCheck(PeerCheck check) { m_peerCheck = std::move(check); }

    // Serves the connections waiting now (never blocks for a new one);
    // answers how many commands reached the handler.
    int Poll(const Handler& handler);

private:
    bool ServeOne(int connection, const Handler& handler);

    QvoString m_path;
    int m_fd = -1;
    PeerCheck m_peerCheck;
};

class DdeChannelClient {
public:
    // True when a server answers on the path.
    static bool IsServerRunning(const QvoString& socketPath = DefaultChannelPath());
    // Sends the command and waits (a few seconds at most) for the answer;
    // none when no server answered (why in `error`).
    static std::optional<int> Send(const QvoString& command, const QvoString& socketPath = DefaultChannelPath(),
                                   QvoString* error = nullptr);
};

}  // namespace QvoDde

// The single-instance channel: a Unix-domain socket in the user's runtime
// folder (mode 0700) through which a second launch hands its commands to the
// running instance. The server accepts a command only when the connecting
// process belongs to the same user (SO_PEERCRED); the check is injectable so
// tests can play another user.
//
// On the wire: a 32-bit little-endian length and the command in UTF-8; the
// answer is a 32-bit little-endian result (the handler's, or a refusal code).
// A command holding a NUL byte is refused whole.
//
// The server never waits for a peer: each Poll takes what has arrived on
// every open connection and runs the commands that are complete, so a slow
// or silent peer costs the user interface nothing. A connection whose
// command is not complete within the read timeout is dropped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // Longest a connection may take to deliver its command.
    void SetReadTimeout(std::chrono::milliseconds timeout) { m_readTimeout = timeout; }
    // Connections served at once; when more arrive, the oldest is dropped.
    static constexpr size_t kMaxConnections = 32;

    // Accepts the waiting connections, reads what each has sent and runs
    // the complete commands; never blocks. Answers how many commands
    // reached the handler.
    int Poll(const Handler& handler);
    // Connections open now, their commands not yet complete.
    size_t GetPendingCount() const noexcept { return m_connections.size(); }

private:
    struct Connection {
        int fd;
        std::chrono::steady_clock::time_point deadline;
        std::string received;  // the length word, then the command
    };
    enum class ReadState { Waiting, Complete, Finished };
    void Accept();
    // Reads what the peer has sent so far; Finished for a connection that
    // broke or announced a length out of bounds (answered as malformed).
    ReadState Read(Connection& connection);

    QvoString m_path;
    int m_fd = -1;
    PeerCheck m_peerCheck;
    std::chrono::milliseconds m_readTimeout{2000};
    std::vector<Connection> m_connections;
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

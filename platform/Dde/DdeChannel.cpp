/*
 * Carries a command from one process to another over a Unix-domain stream socket and a 32-bit
 * result back. Poll drives the server and does nothing until Listen has succeeded: it takes in new
 * peers through Accept, advances the open connections through Read, then runs the complete
 * commands and answers them. m_connections holds the unfinished peers from oldest to newest, an
 * order Accept relies on. The client connects, writes and waits for the answer, using the same
 * address and word helpers as the server.
 */
#include "Dde/DdeChannel.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace QvoDde {

namespace {

// Longest command a peer may send (the parser refuses longer texts anyway).
constexpr std::uint32_t kMaxCommandBytes = 1u << 18;
// How long a client waits for the running instance.
constexpr int kIoTimeoutMs = 2000;

bool MakeAddress(const QvoString& path, sockaddr_un& address, QvoString* error) {
    std::string bytes = path.ToUtf8();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // One byte of sun_path stays free for the terminating zero that memset left: with Linux's 108
    // bytes the longest path is 107. An empty path, as DefaultChannelPath returns without a
    // runtime folder, stops server and client here.
    if (bytes.empty() || bytes.size() >= sizeof(address.sun_path)) {
        if (error) *error = L"the channel's path is empty or too long";
        return false;
    }
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    return true;
}

// A signal restarts the wait with the full time limit. A timeout makes poll return 0 and so gives
// false, as does a hang-up without the requested event.
bool WaitFor(int fd, short events) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, kIoTimeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & events);
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        if (!WaitFor(fd, POLLOUT)) return false;
        // send may take fewer bytes than asked, so the loop advances by what was written.
        // MSG_NOSIGNAL makes a vanished peer an error return instead of a SIGPIPE, which by
        // default ends the process.
        ssize_t written = ::send(fd, at, size, MSG_NOSIGNAL);
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (written <= 0) return false;
        at += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        if (!WaitFor(fd, POLLIN)) return false;
        ssize_t got = ::recv(fd, at, size, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

void PutWord(unsigned char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
std::uint32_t GetWord(const unsigned char* in) {
    // Each byte is widened before its shift, since an unsigned char would promote to int and 24
    // places could reach the sign bit. The bytes FE FF FF FF give 0xFFFFFFFE, which Send turns
    // into -2.
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

// The server's answer, sent without waiting: four bytes always fit in a
// fresh connection's buffer, and a peer that cannot take them loses them.
void SendResult(int fd, int result) {
    unsigned char word[4];
    PutWord(word, static_cast<std::uint32_t>(result));
    while (::send(fd, word, sizeof(word), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

int Connect(const QvoString& path, QvoString* error) {
    sockaddr_un address;
    if (!MakeAddress(path, address, error)) return -1;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (error) *error = L"no instance answers on the channel";
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QvoString DefaultChannelPath() {
    QvoString runtime = SystemIO::UserFolders::Runtime();
    return runtime.IsEmpty() ? QvoString() : SystemIO::Path::Combine(runtime, L"dde.socket");
}

DdeChannelServer::DdeChannelServer(const QvoString& socketPath) : m_path(socketPath) {
    const uid_t self = ::geteuid();
    m_peerCheck = [self](uid_t peer) { return peer == self; };
}

DdeChannelServer::~DdeChannelServer() {
    for (const Connection& connection : m_connections) ::close(connection.fd);
    // A server that never listened leaves the path alone, since the socket file there may belong
    // to another instance.
    if (m_fd < 0) return;
    ::close(m_fd);
    ::unlink(m_path.ToUtf8().c_str());
}

bool DdeChannelServer::Listen(QvoString* error) {
    if (m_fd >= 0) return true;
    sockaddr_un address;
    if (!MakeAddress(m_path, address, error)) return false;
    // The folder must be this user's alone: nobody else may plant or reach the socket.
    if (!SystemIO::UserFolders::EnsurePrivate(SystemIO::Path::GetFolderName(m_path))) {
        if (error) *error = L"the channel's folder is not private to this user";
        return false;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const std::string path = m_path.ToUtf8();
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        bool replaced = false;
        // The address may be held by a live server or by a leftover file, and a trial connection
        // tells them apart. errno is tested first because that connection may overwrite it.
        if (errno == EADDRINUSE && !DdeChannelClient::IsServerRunning(m_path)) {
            // Left by an instance that ended: replace it, but only a socket.
            struct stat st{};
            // lstat examines the entry itself, so a symbolic link fails the socket test. The
            // unlink must precede the second bind, which refuses an existing name.
            if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() &&
                ::unlink(path.c_str()) == 0)
                replaced = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        }
        if (!replaced) {
            if (error) *error = L"another instance listens on the channel";
            ::close(fd);
            return false;
        }
    }
    ::chmod(path.c_str(), 0600);
    if (::listen(fd, 16) != 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    }
    // Set last, so a failed Listen leaves IsListening false and gives the destructor nothing to
    // unlink.
    m_fd = fd;
    return true;
}

int DdeChannelServer::Poll(const Handler& handler) {
    if (m_fd < 0) return 0;
    Accept();
    // The complete commands leave the list before any runs, so a handler
    // that comes back here (a nested message loop) finds the list whole.
    std::vector<Connection> complete;
    const auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < m_connections.size();) {
        Connection& connection = m_connections[i];
        const ReadState state = Read(connection);
        // The deadline counts only for a connection still waiting: a command found complete runs
        // even if its time has passed.
        if (state == ReadState::Waiting && now < connection.deadline) {
            ++i;
            continue;
        }
        if (state == ReadState::Complete) complete.push_back(std::move(connection));
        else ::close(connection.fd);
        // Erasing shifts the next connection into slot i, so i stays put. The reference is stale
        // afterwards, hence the move or close beforehand.
        m_connections.erase(m_connections.begin() + static_cast<long>(i));
    }
    int served = 0;
    for (Connection& connection : complete) {
        const std::string_view command = std::string_view(connection.received).substr(sizeof(std::uint32_t));
        // A NUL would cut the command short of what was sent: refuse it whole.
        if (command.find('\0') != std::string_view::npos) {
            SendResult(connection.fd, kChannelMalformed);
        } else {
            SendResult(connection.fd, handler ? handler(QvoString::FromUtf8(std::string(command))) : 0);
            ++served;
        }
        ::close(connection.fd);
    }
    return served;
}

void DdeChannelServer::Accept() {
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // nothing more waiting (EAGAIN) or an error
        }
        ucred peer{};
        socklen_t length = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || !m_peerCheck || !m_peerCheck(peer.uid)) {
            SendResult(fd, kChannelRefused);
            ::close(fd);
            continue;
        }
        // New connections join at the back and erasing keeps the order, so the front is the
        // oldest. With 32 open, the 33rd closes it without an answer.
        if (m_connections.size() >= kMaxConnections) {
            ::close(m_connections.front().fd);
            m_connections.erase(m_connections.begin());
        }
        // The deadline is fixed here: later bytes do not extend it, and SetReadTimeout affects
        // only connections accepted afterwards.
        m_connections.push_back({fd, std::chrono::steady_clock::now() + m_readTimeout, {}});
    }
}

DdeChannelServer::ReadState DdeChannelServer::Read(Connection& connection) {
    // What has arrived, never more than the length word and the command it announces.
    constexpr size_t kWord = sizeof(std::uint32_t);
    for (;;) {
        // Four bytes are wanted until the length is known, then four plus the length. For a
        // five-byte command the first recv asks for 4, the next for at most 5, and 9 bytes in hand
        // mean Complete. Partial data stays in received for the next Poll.
        size_t wanted = kWord;
        if (connection.received.size() >= kWord) {
            const std::uint32_t size = GetWord(reinterpret_cast<const unsigned char*>(connection.received.data()));
            // The limit of 262144 bytes equals four UTF-8 bytes for each of the 65536 characters
            // ParseDdeCommand accepts. Testing the length before using it bounds the buffer, and
            // an empty command is refused here too.
            if (size == 0 || size > kMaxCommandBytes) {
                SendResult(connection.fd, kChannelMalformed);
                return ReadState::Finished;
            }
            wanted += size;
        }
        if (connection.received.size() == wanted) return ReadState::Complete;
        char buffer[4096];
        const ssize_t got = ::recv(connection.fd, buffer, std::min(sizeof(buffer), wanted - connection.received.size()), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ReadState::Waiting;
        if (got <= 0) return ReadState::Finished;  // the peer went away
        connection.received.append(buffer, static_cast<size_t>(got));
    }
}

bool DdeChannelClient::IsServerRunning(const QvoString& socketPath) {
    // The probe closes without sending, so the server's Read meets the end of the stream and drops
    // the connection without running a command.
    int fd = Connect(socketPath, nullptr);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<int> DdeChannelClient::Send(const QvoString& command, const QvoString& socketPath, QvoString* error) {
    int fd = Connect(socketPath, error);
    if (fd < 0) return std::nullopt;
    std::string bytes = command.ToUtf8();
    unsigned char word[4];
    PutWord(word, static_cast<std::uint32_t>(bytes.size()));
    std::optional<int> result;
    // A refusal may come before the command was taken: the answer is read
    // even when the write could not finish.
    if (WriteAll(fd, word, sizeof(word))) WriteAll(fd, bytes.data(), bytes.size());
    // A full word counts as an answer whatever its value, so refusals come back as -1 or -2, while
    // an empty optional means no answer was read.
    if (ReadAll(fd, word, sizeof(word)))
        result = static_cast<int>(GetWord(word));
    else if (error)
        *error = L"the running instance did not answer";
    ::close(fd);
    return result;
}

}  // namespace QvoDde

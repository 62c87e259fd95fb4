#include "Dde/DdeChannel.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

namespace QvoDde {

namespace {

// Longest command a peer may send (the parser refuses longer texts anyway).
constexpr std::uint32_t kMaxCommandBytes = 1u << 18;
// A peer that stalls mid-command does not hold the user interface longer.
constexpr int kIoTimeoutMs = 2000;

bool MakeAddress(const QvoString& path, sockaddr_un& address, QvoString* error) {
    std::string bytes = path.ToUtf8();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (bytes.empty() || bytes.size() >= sizeof(address.sun_path)) {
        if (error) *error = L"the channel's path is empty or too long";
        return false;
    }
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    return true;
}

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
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

bool SendResult(int fd, int result) {
    unsigned char word[4];
    PutWord(word, static_cast<std::uint32_t>(result));
    return WriteAll(fd, word, sizeof(word));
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
        if (errno == EADDRINUSE && !DdeChannelClient::IsServerRunning(m_path)) {
            // Left by an instance that ended: replace it, but only a socket.
            struct stat st{};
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
    m_fd = fd;
    return true;
}

int DdeChannelServer::Poll(const Handler& handler) {
    if (m_fd < 0) return 0;
    int served = 0;
    for (;;) {
        int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) continue;
            break;  // nothing more waiting (EAGAIN) or an error
        }
        if (ServeOne(connection, handler)) ++served;
        ::close(connection);
    }
    return served;
}

bool DdeChannelServer::ServeOne(int connection, const Handler& handler) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || !m_peerCheck ||
        !m_peerCheck(peer.uid)) {
        SendResult(connection, kChannelRefused);
        return false;
    }
    unsigned char word[4];
    if (!ReadAll(connection, word, sizeof(word))) return false;
    std::uint32_t size = GetWord(word);
    if (size == 0 || size > kMaxCommandBytes) {
        SendResult(connection, kChannelMalformed);
        return false;
    }
    std::string bytes(size, '\0');
    if (!ReadAll(connection, bytes.data(), size)) return false;
    int result = handler ? handler(QvoString::FromUtf8(bytes)) : 0;
    SendResult(connection, result);
    return true;
}

bool DdeChannelClient::IsServerRunning(const QvoString& socketPath) {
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
    if (ReadAll(fd, word, sizeof(word)))
        result = static_cast<int>(GetWord(word));
    else if (error)
        *error = L"the running instance did not answer";
    ::close(fd);
    return result;
}

}  // namespace QvoDde

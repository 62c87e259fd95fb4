// Single-instance messages: the bytes a peer sends on the channel (length
// word and command) served by the running instance's server, and the
// command text parsed into verbs and run through a handler that only
// records them.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "Dde/DdeChannel.h"
#include "Dde/DdeCommand.h"
#include "FuzzSupport.h"

namespace {

// Called directly with the input and also by the server as its command handler, so both routes
// meet the same checks.
int RunCommand(const QvoString& command) {
    std::vector<QvoDde::DdeVerbCall> calls;
    QvoString error;
    if (!QvoDde::ParseDdeCommand(command, calls, &error)) {
        FuzzSupport::Require(calls.empty() && !error.empty(), "a refused command says why and gives no verbs");
    } else {
        for (const QvoDde::DdeVerbCall& call : calls) {
            std::vector<QvoDde::DdeVerbCall> again;
            // Formats one call and parses it into a fresh list, so exactly one verb must come
            // back. Only the argument is compared, not the index.
            FuzzSupport::Require(QvoDde::ParseDdeCommand(QvoDde::FormatDdeCommand(call.index, call.argument), again) &&
                                     again.size() == 1 && again[0].argument == call.argument,
                                 "a verb formats to text that parses back");
        }
    }
    // Runs for refused commands too, which takes the executor through its own refusal path.
    return QvoDde::DDEServerExecuteCommand(command, [](int, const QvoString&) { return 1; });
}

QvoDde::DdeChannelServer& Server() {
    // Built on first use and never deleted, so one listening socket serves every input of the
    // process.
    static QvoDde::DdeChannelServer* server = [] {
        auto* made = new QvoDde::DdeChannelServer(QvoString::FromUtf8(FuzzSupport::Home() + "/dde.socket"));
        if (!made->Listen()) std::abort();
        return made;
    }();
    return *server;
}

void SendToServer(const uint8_t* data, size_t size) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) std::abort();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = Server().GetPath().ToUtf8();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) std::abort();
    // A send may take only part of the bytes, so the loop continues from where it stopped.
    // MSG_NOSIGNAL makes a closed peer an error return instead of a signal that would end the
    // process.
    for (size_t sent = 0; sent < size;) {
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += size_t(n);
    }
    ::shutdown(fd, SHUT_WR);
    // Polled on this same thread after the write side is shut down, so a message shorter than its
    // length word ends in end-of-stream. The descriptor stays open until the poll returns.
    Server().Poll(RunCommand);
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunCommand(QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
    SendToServer(data, size);
    return 0;
}

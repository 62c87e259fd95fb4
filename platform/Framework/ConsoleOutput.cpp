/*
 * Passes each line to the installed sink or, when there is none, writes it as UTF-8 to a standard
 * stream.
 */
#include "Framework/ConsoleOutput.h"

#include <cstdio>
#include <mutex>

namespace Framework {

namespace {
struct OutputState {
    std::mutex lock;
    std::function<void(const QvoString&, OutputStream)> sink;
};
// Never deleted, so printing still works while static objects are destroyed.
OutputState& State() {
    static OutputState* state = new OutputState();
    return *state;
}
}  // namespace

void PrintLine(const QvoString& line, OutputStream stream) {
    OutputState& s = State();
    std::function<void(const QvoString&, OutputStream)> sink;
    {
        // The sink is copied under the lock but called outside it, so it may itself print or
        // replace the sink without deadlock.
        std::lock_guard guard(s.lock);
        sink = s.sink;
    }
    if (sink) {
        sink(line, stream);
        return;
    }
    FILE* out = stream == OutputStream::Out ? stdout : stderr;
    std::string utf8 = line.ToUtf8();
    std::fwrite(utf8.data(), 1, utf8.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void SetOutputSink(std::function<void(const QvoString&, OutputStream)> sink) {
    OutputState& s = State();
    std::lock_guard guard(s.lock);
    s.sink = std::move(sink);
}

}  // namespace Framework

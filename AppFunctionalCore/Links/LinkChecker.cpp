/*
 * Runs link checks on one worker thread fed by the owner's calls. Check hands over a batch; Run
 * moves it out and takes each record through a handshake, the check itself and a second handshake.
 * One mutex guards the shared state and one condition variable carries every wake-up: new work,
 * answers, stop and shutdown. Callbacks, disk lookups and network probes run with the mutex
 * released, so the owner can call in meanwhile.
 */
#include "AppFunctionalCore/Links/LinkChecker.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A file link's path with its %XX escapes decoded (bytes of UTF-8).
std::string DecodedPath(const QvoString& address) {
    const std::string text = address.ToUtf8();
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        // "a%20b" becomes "a b". A percent sign without two hex digits after it is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            path += text[i];
        }
    }
    return path;
}

bool FileExists(const QvoString& address) {
    std::error_code error;
    // The error_code form keeps a failed lookup from throwing; such a failure counts as a missing
    // file.
    return !address.IsEmpty() && std::filesystem::exists(std::filesystem::path(DecodedPath(address)), error);
}

}  // namespace

LinkChecker::LinkChecker(Post post, Completed completed)
    : m_post(std::move(post)), m_completed(std::move(completed)), m_thread([this] { Run(); }) {}

LinkChecker::~LinkChecker() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Changed under the lock so the worker can't miss it between testing its condition and
        // going to sleep. The join below still waits for a probe already under way.
        m_shutdown = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void LinkChecker::Check(std::vector<LinkEntryRecord> records, const Settings& settings, bool forceRecheck) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_settings = settings;
        // A request to recheck is kept until Run takes up the next batch, so a later call without
        // it doesn't cancel it.
        m_force = m_force || forceRecheck;
        if (m_running) {
            // The active run goes on with its own copy of the settings, apart from the handshake
            // timeout, which is read from the shared ones at each wait.
            for (LinkEntryRecord& record : records) m_pending.push_back(std::move(record));
            return;
        }
        m_work = std::move(records);
        m_running = true;
    }
    m_wake.notify_all();
}

void LinkChecker::AnswerHandshake(bool entryFound) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_answered = true;
        m_answer = entryFound;
    }
    m_wake.notify_all();
}

void LinkChecker::AnswerHandshake(const GUID& entry, bool entryFound) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (entry != m_posted) return;
        m_answered = true;
        m_answer = entryFound;
    }
    m_wake.notify_all();
}

void LinkChecker::Stop() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Ignored while idle: the flag would otherwise remain set and end the next run before its
        // first record.
        if (m_running) m_stop = true;
    }
    m_wake.notify_all();
}

void LinkChecker::DropPending() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_pending.clear();
}

bool LinkChecker::IsRunning() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_running;
}

void LinkChecker::ClearCache() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_cache.clear();
}

const wchar_t* LinkChecker::DefaultStatus(std::int32_t kind) {
    switch (kind) {
        case kLinkHttp:
        case kLinkHttps: return LinkStatusIcon::kBrokenHttp;
        case kLinkFtp: return LinkStatusIcon::kBrokenFtp;
        case kLinkBitmapFile: return LinkStatusIcon::kMissingLinkedFile;
        case kLinkFile: return LinkStatusIcon::kMissingFile;
        default: return LinkStatusIcon::kUnresolved;
    }
}

void LinkChecker::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        // m_running doubles as the sign that work is ready. It stays true when a waiting batch is
        // taken over below, so the next turn passes this wait at once.
        m_wake.wait(lock, [this] { return m_shutdown || m_running; });
        if (m_shutdown) return;
        std::vector<LinkEntryRecord> work = std::move(m_work);
        m_work.clear();
        const Settings settings = m_settings;
        const bool force = m_force;
        m_force = false;
        lock.unlock();

        size_t probes = 0;
        for (LinkEntryRecord& record : work) {
            lock.lock();
            const bool stop = m_stop || m_shutdown;
            lock.unlock();
            if (stop) break;
            record.status = LinkStatusIcon::kBeingChecked;
            // A timeout or a stop ends the run here too, since Handshake reports success only for
            // a positive answer.
            if (!Handshake(record)) break;  // its entry is gone
            record.status = Verify(record, settings, force, probes);
            // The result of this second handshake isn't used, but the wait keeps a single record
            // in flight. A stop during it is noticed at the top of the next turn.
            Handshake(record);
        }

        lock.lock();
        if (m_shutdown) return;
        // Cleared in the same locked section that ends the run or starts the next, so a stop
        // applies to one run and is not carried over.
        m_stop = false;
        if (!m_pending.empty()) {
            // Records given as A, B, C are taken as C, B, A.
            m_work.assign(std::make_move_iterator(m_pending.rbegin()), std::make_move_iterator(m_pending.rend()));
            m_pending.clear();
        } else {
            m_running = false;
        }
        lock.unlock();
        // Called unlocked because the owner may call Check or IsRunning from it, and the mutex
        // can't be locked twice by one thread. IsRunning may still be true here when a waiting
        // batch follows.
        if (m_completed) m_completed();
        lock.lock();
    }
}

bool LinkChecker::Handshake(const LinkEntryRecord& record) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_shutdown) return false;  // the owner is going: nothing more is posted
        // Reset before posting, so an answer that arrives before the wait begins, even from within
        // the callback, is kept and ends the wait at once.
        m_answered = false;
        m_posted = record.guid;
    }
    if (m_post) m_post(record);
    std::unique_lock<std::mutex> lock(m_lock);
    m_wake.wait_for(lock, std::chrono::milliseconds(m_settings.handshakeTimeoutMs),
                    [this] { return m_answered || m_stop || m_shutdown; });
    return m_answered && m_answer && !m_stop && !m_shutdown;
}

QvoString LinkChecker::Verify(const LinkEntryRecord& record, const Settings& settings, bool force, size_t& probes) {
    switch (record.kind) {
        case kLinkHttp:
        case kLinkHttps:
        case kLinkFtp: break;
        case kLinkMail:
        case kLinkPage: return LinkStatusIcon::kKindIcon;
        case kLinkFile: return FileExists(record.address) ? LinkStatusIcon::kKindIcon : LinkStatusIcon::kMissingFile;
        default: return DefaultStatus(record.kind);
    }
    // A forced recheck probes even with verification off, and it also passes over the cache below.
    if (!settings.verifyInternet && !force) return LinkStatusIcon::kNotChecked;
    const wchar_t* scheme = record.kind == kLinkHttps ? L"https://" : record.kind == kLinkFtp ? L"ftp://" : L"http://";
    const std::wstring address = (QvoString(scheme) + record.address).ToLower().wstr();
    const std::int64_t now = NowSeconds();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto cached = m_cache.find(address);
        // With 10 minutes, a result counts up to and including 600 seconds after its time; 0
        // minutes turns reading the cache off.
        if (cached != m_cache.end() && !force && settings.cacheMinutes > 0 &&
            now <= cached->second.time + static_cast<std::int64_t>(settings.cacheMinutes) * 60)
            return cached->second.status;
    }
    // Cached results don't use up the run's probe allowance. The status given here isn't stored,
    // so a later run can still probe the address.
    if (probes >= settings.probesPerRun) return LinkStatusIcon::kNotChecked;
    ++probes;
    const bool reachable =
        Internet::ProbeUrl(QvoString(address).ToUtf8(), settings.probe) == Internet::ProbeResult::Reachable;
    const QvoString status = reachable ? LinkStatusIcon::kKindIcon : DefaultStatus(record.kind);
    // Locked only after the probe, so a slow server doesn't hold up calls from the owner. The
    // stored time is the one taken before the probe.
    std::lock_guard<std::mutex> guard(m_lock);
    m_cache[address] = CacheEntry{status, now};
    return status;
}

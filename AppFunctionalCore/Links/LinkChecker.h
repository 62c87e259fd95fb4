// Checks the links of one links list on a worker thread of its own: web
// and ftp addresses are probed (only while verification is on, results
// cached per lower-cased address for some minutes), file links looked up
// on disk, mail and page links taken as they are. For each record the
// worker hands its owner the record twice, showing "being checked" and
// then its result, and waits for the owner's answer (or a stop) between:
// an answer that the record's entry is gone ends the run. Records given
// while a run is active wait and start the next run, the last given first.
// The destructor stops the worker, wakes it and joins it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "AppFunctionalCore/Links/LinkEntries.h"
#include "Internet/UrlProbe.h"

class LinkChecker {
public:
    struct Settings {
        bool verifyInternet = false;  // off: web and ftp links show "not checked"
        unsigned cacheMinutes = 10;
        size_t probesPerRun = 500;     // later addresses of a run show "not checked"
        unsigned handshakeTimeoutMs = 10000;
        Internet::ProbeOptions probe;
    };
    // On the worker thread: the record to show (posted to the interface,
    // which answers through AnswerHandshake), and the end of a run.
    using Post = std::function<void(const LinkEntryRecord&)>;
    using Completed = std::function<void()>;

    LinkChecker(Post post, Completed completed);
    ~LinkChecker();
    LinkChecker(const LinkChecker&) = delete;
    LinkChecker& operator=(const LinkChecker&) = delete;

    // Checks the records, now or after the run that is active.
    void Check(std::vector<LinkEntryRecord> records, const Settings& settings, bool forceRecheck = false);
    // The interface's answer to the last posted record: whether its entry
    // is still there.
    void AnswerHandshake(bool entryFound);
    // The same for the record of that entry: an answer that comes after the
    // worker gave up on its record (a stop) is not taken for the next one's.
    void AnswerHandshake(const GUID& entry, bool entryFound);
    // The run stops before its next record.
    void Stop();
    // Forgets the records waiting for the next run (their entries are gone).
    void DropPending();
    bool IsRunning() const;
    void ClearCache();

    // A record's icon before its check and what checking it gives.
    static const wchar_t* DefaultStatus(std::int32_t kind);

private:
    struct CacheEntry {
        QvoString status;
        std::int64_t time = 0;  // seconds
    };
    void Run();
    bool Handshake(const LinkEntryRecord& record);
    QvoString Verify(const LinkEntryRecord& record, const Settings& settings, bool force, size_t& probes);

    Post m_post;
    Completed m_completed;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<LinkEntryRecord> m_work;
    std::vector<LinkEntryRecord> m_pending;
    Settings m_settings;
    bool m_force = false;
    bool m_running = false;
    bool m_stop = false;      // the current run ends before its next record
    bool m_shutdown = false;  // the worker ends
    bool m_answered = false, m_answer = false;
    GUID m_posted{};  // the entry of the record last handed over
    std::unordered_map<std::wstring, CacheEntry> m_cache;
    std::thread m_thread;  // last: started once the members above exist
};

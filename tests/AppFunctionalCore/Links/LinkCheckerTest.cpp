/*
 * Runs the link checker's worker thread against loopback servers and local files. For each record
 * the worker posts it marked as being checked, waits for an answer, works out the result, posts
 * the record again with that result and waits once more. The fixture stands at the other end: its
 * callback stores each post and may answer it at once, while the tests wait on a condition
 * variable for a number of posts or finished runs. Post and run counts go on through a whole test,
 * even when it makes a second checker.
 */
#include "AppFunctionalCore/Links/LinkChecker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/Internet/LoopbackPeers.h"

namespace {

using InternetTest::LoopbackServer;

// Plays the interface: notes every posted record and answers at once when
// told to (as the interface does once it finds the record's entry).
class LinkCheckerTest : public ::testing::Test {
protected:
    // Half a second for connecting and for the whole probe keeps the refused and silent peers from
    // slowing the tests.
    LinkCheckerTest() {
        settings.verifyInternet = true;
        settings.probe.connectTimeoutMs = 500;
        settings.probe.timeoutMs = 500;
    }
    void MakeChecker() {
        checker = std::make_unique<LinkChecker>(
            [this](const LinkEntryRecord& record) {
                {
                    // The inner block frees the lock before the answer is given, so the checker is
                    // never called with the fixture's lock held.
                    std::lock_guard<std::mutex> guard(lock);
                    posted.push_back(record);
                }
                changed.notify_all();
                // The checker is still whole while its destructor joins the worker.
                if (autoAnswer) current.load()->AnswerHandshake(entriesFound);
            },
            [this] {
                ++runs;
                changed.notify_all();
            });
        // The callback goes through this raw pointer and not through the unique_ptr, which is
        // already null while reset() runs the destructor. It is set before any Check, so the
        // worker cannot find it empty.
        current = checker.get();
    }
    void WaitForRuns(int count) {
        std::unique_lock<std::mutex> guard(lock);
        // The limit turns a lost answer into a failed test instead of a hang. The count is a
        // running total, so a second run is awaited with 2, not with 1 again.
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(20), [&] { return runs >= count; }));
    }
    void WaitForPosts(size_t count) {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(20), [&] { return posted.size() >= count; }));
    }
    // The result the second hand-shake of each record showed.
    std::vector<QvoString> Results() {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<QvoString> results;
        for (const LinkEntryRecord& record : posted)
            if (record.status != LinkStatusIcon::kBeingChecked) results.push_back(record.status);
        return results;
    }
    // Text and address are the same here, and the guid and status stay empty, so records made this
    // way can only be told apart by address unless a test sets the guid.
    static LinkEntryRecord Record(std::int32_t kind, const QvoString& address) { return {address, address, 1, {}, kind, {}}; }

    LinkChecker::Settings settings;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<LinkEntryRecord> posted;
    std::atomic<int> runs{0};
    std::atomic<bool> autoAnswer{true}, entriesFound{true};
    std::atomic<LinkChecker*> current{nullptr};
    // Its destructor joins a worker whose callbacks still use the lock, the list and the counters,
    // so those members have to outlive it.
    std::unique_ptr<LinkChecker> checker;  // last: goes first
};

TEST_F(LinkCheckerTest, EachKindGetsItsResult) {
    LoopbackServer server;
    const QvoString host = QvoString::FromUtf8("127.0.0.1:" + std::to_string(server.Port()));
    // The socket is opened only to learn a port number and closed again, which leaves an address
    // where a connection is refused.
    const int closed = InternetTest::LoopbackSocket(false);
    const QvoString closedHost = QvoString::FromUtf8("127.0.0.1:" + std::to_string(InternetTest::PortOf(closed)));
    ::close(closed);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qz link check a b.txt";
    std::ofstream(file) << "x";
    // The file on disk has plain spaces and the link has %20 in their place, so the checker must
    // decode the address before it looks for the file.
    const QvoString encoded = QvoString::FromUtf8(file.parent_path().string()) + L"/qz%20link%20check%20a%20b.txt";
    struct Case {
        std::int32_t kind;
        QvoString address;
        const wchar_t* verified;
        const wchar_t* unverified;
    };
    const Case cases[] = {
        {kLinkHttp, host + L"/ok", LinkStatusIcon::kKindIcon, LinkStatusIcon::kNotChecked},
        {kLinkHttp, host + L"/missing", LinkStatusIcon::kBrokenHttp, LinkStatusIcon::kNotChecked},
        {kLinkHttp, closedHost + L"/", LinkStatusIcon::kBrokenHttp, LinkStatusIcon::kNotChecked},
        {kLinkFtp, closedHost, LinkStatusIcon::kBrokenFtp, LinkStatusIcon::kNotChecked},
        {kLinkMail, L"someone@example.org", LinkStatusIcon::kKindIcon, LinkStatusIcon::kKindIcon},
        {kLinkFile, encoded, LinkStatusIcon::kKindIcon, LinkStatusIcon::kKindIcon},
        {kLinkFile, L"/no/such/file.png", LinkStatusIcon::kMissingFile, LinkStatusIcon::kMissingFile},
        {kLinkPage, L"_PAGE1#top", LinkStatusIcon::kKindIcon, LinkStatusIcon::kKindIcon},
        {kLinkBitmapFile, L"/tmp/a.png", LinkStatusIcon::kMissingLinkedFile, LinkStatusIcon::kMissingLinkedFile},
        {kLinkAnchor, L"mark", LinkStatusIcon::kUnresolved, LinkStatusIcon::kUnresolved},
    };
    MakeChecker();
    std::vector<LinkEntryRecord> records;
    for (const Case& c : cases) records.push_back(Record(c.kind, c.address));
    checker->Check(records, settings);
    // The second Check has to wait for the first run to end; records given during a run would go
    // in another order, and the comparison by index below would fail.
    WaitForRuns(1);
    settings.verifyInternet = false;
    checker->Check(records, settings);
    WaitForRuns(2);
    std::filesystem::remove(file);
    const std::vector<QvoString> results = Results();
    // The results of both runs stand one after the other, so case i has its verified result at i
    // and its unverified one at i plus the number of cases. Only the http and ftp rows differ,
    // since the other kinds need no network.
    ASSERT_EQ(results.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(results[i], cases[i].verified) << cases[i].address.ToUtf8();
        EXPECT_EQ(results[std::size(cases) + i], cases[i].unverified) << cases[i].address.ToUtf8();
    }
    EXPECT_FALSE(checker->IsRunning());
}

TEST_F(LinkCheckerTest, AnAddressIsProbedOncePerCachePeriodUnlessForced) {
    LoopbackServer server;
    const QvoString address = QvoString::FromUtf8("127.0.0.1:" + std::to_string(server.Port()) + "/ok");
    MakeChecker();
    // The second record differs only in letter case and must be answered from the cache, so the
    // server sees one request for two records.
    checker->Check({Record(kLinkHttp, address), Record(kLinkHttp, address.ToUpper())}, settings);
    WaitForRuns(1);
    EXPECT_EQ(server.Requests(), 1);
    // The third argument forces a new probe although the address was probed a moment ago.
    checker->Check({Record(kLinkHttp, address)}, settings, true);
    WaitForRuns(2);
    EXPECT_EQ(server.Requests(), 2);
    // With a period of zero minutes no earlier result counts as fresh, so the same address is
    // probed again without being forced.
    settings.cacheMinutes = 0;
    checker->Check({Record(kLinkHttp, address)}, settings);
    WaitForRuns(3);
    EXPECT_EQ(server.Requests(), 3);
}

TEST_F(LinkCheckerTest, AGoneEntryEndsTheRun) {
    entriesFound = false;
    MakeChecker();
    checker->Check({Record(kLinkMail, L"a@example.org"), Record(kLinkMail, L"b@example.org")}, settings);
    WaitForRuns(1);
    // The answer that the entry is gone comes at the first hand-shake, so neither a result nor the
    // second record is posted, yet the run is still reported as ended.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].status, LinkStatusIcon::kBeingChecked);
}

TEST_F(LinkCheckerTest, AnAnswerForAnotherRecordIsNotTaken) {
    autoAnswer = false;
    MakeChecker();
    LinkEntryRecord a = Record(kLinkMail, L"a"), b = Record(kLinkMail, L"b");
    // Each record needs a guid of its own here, because the answer is matched to the waiting
    // record by guid.
    a.guid.Data1 = 1, b.guid.Data1 = 2;
    checker->Check({a, b}, settings);
    WaitForPosts(1);
    // Were this taken as the answer to a, the run would end at once and the wait for a second post
    // below would fail.
    checker->AnswerHandshake(b.guid, false);  // late, for a record not handed over
    checker->AnswerHandshake(a.guid, true);
    WaitForPosts(2);
    // Switched on before the last answer for a, so that both posts of b are answered from the
    // callback; switched later, the worker could be left waiting.
    autoAnswer = true;
    checker->AnswerHandshake(a.guid, true);
    WaitForRuns(1);
    std::vector<QvoString> order;
    for (const LinkEntryRecord& record : posted) order.push_back(record.address);
    EXPECT_EQ(order, (std::vector<QvoString>{L"a", L"a", L"b", L"b"}));
}

TEST_F(LinkCheckerTest, RecordsGivenDuringARunStartTheNextLastFirst) {
    autoAnswer = false;
    MakeChecker();
    checker->Check({Record(kLinkMail, L"first")}, settings);
    WaitForPosts(1);
    EXPECT_TRUE(checker->IsRunning());
    // The worker is still waiting for the answer to the first record, so these two are queued and
    // form a second run, taken from the back: b, then a.
    checker->Check({Record(kLinkMail, L"a"), Record(kLinkMail, L"b")}, settings);
    autoAnswer = true;
    checker->AnswerHandshake(true);
    WaitForRuns(2);
    std::vector<QvoString> order;
    for (const LinkEntryRecord& record : posted) order.push_back(record.address);
    EXPECT_EQ(order, (std::vector<QvoString>{L"first", L"first", L"b", L"b", L"a", L"a"}));
}

TEST_F(LinkCheckerTest, AStopOrTheCheckersEndWakesAWaitingWorker) {
    // A minute is longer than the 20 seconds WaitForRuns allows, so the test can only pass if Stop
    // wakes the worker and not because the hand-shake timed out.
    settings.handshakeTimeoutMs = 60000;
    autoAnswer = false;
    MakeChecker();
    checker->Check({Record(kLinkMail, L"a"), Record(kLinkMail, L"b")}, settings);
    WaitForPosts(1);
    checker->Stop();
    WaitForRuns(1);
    EXPECT_EQ(posted.size(), 1u);
    // Destroyed while its worker waits for an answer, or probes a silent peer.
    checker->Check({Record(kLinkMail, L"c")}, settings);
    // The total is now 2: the stopped run posted a once and never came to b, and c is the second
    // post.
    WaitForPosts(2);
    checker.reset();
    // This socket accepts connections but never replies, so a probe of it can only end by its
    // timeout or by being stopped.
    const int silent = InternetTest::LoopbackSocket(true);
    autoAnswer = true;
    MakeChecker();
    checker->Check({Record(kLinkHttp, QvoString::FromUtf8("127.0.0.1:" + std::to_string(InternetTest::PortOf(silent))))},
                   settings);
    // The third post is the new checker's first; it is answered from the callback, so the worker
    // goes on to the probe while the checker is being destroyed.
    WaitForPosts(3);
    checker.reset();
    ::close(silent);
}

}  // namespace

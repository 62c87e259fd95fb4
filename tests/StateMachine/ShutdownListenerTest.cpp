/*
 * Checks that the four shutdown listeners are singletons and that each hears the application's
 * shutdown event once.
 */
#include "StateMachine/States/ShutdownListener.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Utilities/CallJournal.h"
#include "snapping/GridSnap.h"
#include "snapping/ObjectSnap.h"
#include "snapping/PixelSnap.h"

namespace {

TEST(ShutdownListenerTest, SingletonsAreCreatedOnceAndHearAppShuttingDown) {
    // Comparing two calls shows that one object is shared, and asking also ensures the listener
    // exists before the broadcast.
    EXPECT_EQ(&ShutdownListener::Instance(), &ShutdownListener::Instance());
    EXPECT_EQ(&CObjectSnap::NotifyShutdown::Instance(), &CObjectSnap::NotifyShutdown::Instance());
    EXPECT_EQ(&CGridSnap::CGridSnapFeedBack::NotifyShutdown::Instance(),
              &CGridSnap::CGridSnapFeedBack::NotifyShutdown::Instance());
    EXPECT_EQ(&PixelSnap::NotifyShutdown::Instance(), &PixelSnap::NotifyShutdown::Instance());

    auto& journal = QvoUtils::CallJournal::Instance();
    journal.Clear();
    // Recording covers the broadcast alone, so other journal entries cannot disturb the counts.
    journal.SetRecording(true);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"AppShuttingDown");
    journal.SetRecording(false);
    const auto entries = journal.Entries();
    journal.Clear();
    for (const char* step : {"ShutdownListener::OnAppShuttingDown", "CObjectSnap::NotifyShutdown::OnAppShuttingDown",
                             "CGridSnap::CGridSnapFeedBack::NotifyShutdown::OnAppShuttingDown",
                             "PixelSnap::NotifyShutdown::OnAppShuttingDown"}) {
        // Zero would mean the listener is not subscribed, two that it is subscribed twice.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), step), 1) << step;
    }
}

}  // namespace

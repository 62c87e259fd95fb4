/*
 * Journals each notification and keeps only its state number in a process-wide variable; the other
 * two arguments are ignored.
 */
#include "Messaging/InProductMessaging.h"

#include "Utilities/CallJournal.h"

namespace {
int g_state = 0;
}

void Messaging::NotifyApplicationState(int state, int, void*) {
    QvoUtils::JournalStep("Messaging::NotifyApplicationState");
    g_state = state;
}

void Messaging::Shutdown() {
    QvoUtils::JournalStep("Messaging::Shutdown");
    g_state = -1;
}

int Messaging::LastApplicationState() { return g_state; }

/*
 * Keeps one process-wide depth that Open raises and Close lowers, never below zero, journalling
 * each call. The flag changes only the journal text, so both kinds of pair share one count.
 */
#include "CommonUtil/DelayInitRegistrar.h"

#include "Utilities/CallJournal.h"

DelayInitRegistrar& DelayInitRegistrar::GetInst() {
    static DelayInitRegistrar registrar;
    return registrar;
}

int DelayInitRegistrar::GetDepth() const { return m_depth; }

void DelayInitRegistrar::Open(bool fromEntry) {
    QvoUtils::JournalStep(fromEntry ? "DelayInitRegistrar.Open(true)" : "DelayInitRegistrar.Open(false)");
    ++m_depth;
}

void DelayInitRegistrar::Close(bool fromEntry) {
    QvoUtils::JournalStep(fromEntry ? "DelayInitRegistrar.Close(true)" : "DelayInitRegistrar.Close(false)");
    if (m_depth > 0) --m_depth;
}

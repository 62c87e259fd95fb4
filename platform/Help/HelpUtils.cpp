#include "Help/HelpUtils.h"

#include <cstdio>

#include "Utilities/CallJournal.h"

namespace {
bool g_started = false;
QvoString g_lastTopic;
}  // namespace

void UTLHelpInit() { QvoUtils::JournalStep("UTLHelpInit"); }

void UTLShowHelp(const wchar_t* topic) { HelpUtils::ShowHelp(0, QvoString(topic ? topic : L"")); }

void HelpUtils::Startup(const QvoString&, const QvoString&, int, int, bool) {
    QvoUtils::JournalStep("HelpUtils::Startup");
    g_started = true;
}

void HelpUtils::Shutdown() {
    QvoUtils::JournalStep("HelpUtils::Shutdown");
    g_started = false;
}

bool HelpUtils::IsStarted() { return g_started; }

void HelpUtils::ShowHelp(unsigned helpId, const QvoString& topic) {
    g_lastTopic = topic;
    std::printf("Help: %s (%u)\n", topic.ToUtf8().c_str(), helpId);
    std::fflush(stdout);
}

QvoString HelpUtils::LastTopic() { return g_lastTopic; }

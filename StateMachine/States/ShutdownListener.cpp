/*
 * Answers the application's shutdown notice by recording one journal step.
 */
#include "StateMachine/States/ShutdownListener.h"

#include "Utilities/CallJournal.h"

void ShutdownListener::OnAppShuttingDown() { QvoUtils::JournalStep("ShutdownListener::OnAppShuttingDown"); }

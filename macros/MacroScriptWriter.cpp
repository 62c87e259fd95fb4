/*
 * Keeps one process-wide, unowned pointer to the active writer, atomic so that threads can
 * exchange it.
 */
#include "macros/MacroScriptWriter.h"

#include <atomic>

namespace MacroRecorder {

namespace {
std::atomic<IMacroScriptWriter*> g_writer{nullptr};
}

IMacroScriptWriter* GetActiveScriptWriter() { return g_writer.load(); }
void SetActiveScriptWriter(IMacroScriptWriter* writer) { g_writer.store(writer); }

}  // namespace MacroRecorder

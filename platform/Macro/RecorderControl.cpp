/*
 * Runs one process-wide recorder that sends EndRecording only after a BeginRecording that
 * succeeded.
 */
#include "Macro/RecorderControl.h"

namespace PxaVba {

RecorderControl& RecorderControl::GetInstance() {
    static RecorderControl control;
    return control;
}

void RecorderControl::SetTarget(IRecordingTarget* target) {
    if (target == m_target) return;
    // Ends a running recording while m_target still names the old target, which began it.
    StopRecording();
    m_target = target;
}

bool RecorderControl::StartRecording() {
    if (!CanRecord() || !m_target->BeginRecording()) return false;
    m_recording = true;
    return true;
}

void RecorderControl::StopRecording() {
    if (!m_recording) return;
    // Cleared before the call, so a StopRecording made from within EndRecording returns at once.
    m_recording = false;
    if (m_target) m_target->EndRecording();
}

}  // namespace PxaVba

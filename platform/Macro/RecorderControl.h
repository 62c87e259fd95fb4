// The macro manager's recorder control: starts and stops a recording.
// Recording needs a macro host that offers a recording target; without one
// (there is no macro runtime on this platform) nothing can be recorded.
#pragma once

namespace PxaVba {

// What a recording goes to: it begins and ends the host's recording.
class IRecordingTarget {
public:
    virtual ~IRecordingTarget() = default;
    // False: the host refuses to record now.
    virtual bool BeginRecording() = 0;
    virtual void EndRecording() = 0;
};

class RecorderControl {
public:
    static RecorderControl& GetInstance();

    // The host's target; null removes it (a recording running ends first).
    void SetTarget(IRecordingTarget* target);
    IRecordingTarget* GetTarget() const noexcept { return m_target; }

    // A target is there and nothing records yet.
    bool CanRecord() const noexcept { return m_target && !m_recording; }
    bool IsRecording() const noexcept { return m_recording; }
    // False when recording cannot start (see CanRecord) or the target refused.
    bool StartRecording();
    void StopRecording();

private:
    IRecordingTarget* m_target = nullptr;
    bool m_recording = false;
};

}  // namespace PxaVba

// Process-wide managers of the sibling libraries: the framework's PASM
// system and the machine-learning manager.
#pragma once

class IPasmSystem {
public:
    static IPasmSystem& GetPasmSystem();
    // The framework's shutdown of its PASM system; final 1 ends it for good.
    void Shutdown(int final = 0);
    bool IsShutDown() const noexcept { return m_shutDown; }
    // Back to running (tests).
    void Reset() noexcept { m_shutDown = false; }

private:
    bool m_shutDown = false;
};

namespace QvoML {
class MLManager {};
MLManager* GetMLManager();
}  // namespace QvoML

// The delayed-initialisation phase of the sibling libraries: opened at the
// start of start-up and closed at its end. Phases nest; each opening needs
// its closing.
#pragma once

class DelayInitRegistrar {
public:
    static DelayInitRegistrar& GetInst();

    virtual ~DelayInitRegistrar() = default;
    // How many openings are not yet closed.
    virtual int GetDepth() const;
    // fromEntry: true for the start-up entry's own pair, false for the
    // application's initialisation and shutdown.
    virtual void Open(bool fromEntry);
    // A close without an open is ignored.
    virtual void Close(bool fromEntry);

private:
    int m_depth = 0;
};

// The process's writing-tools session: the host, made and initialised on
// first use, and the tool runs the commands start.
#pragma once

#include <memory>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class CwtInterface;

class WritingToolsSession {
public:
    // Kinds of Run.
    enum Kind { kSpelling = 0, kThesaurus = 1, kGrammar = 2 };

    static WritingToolsSession& Instance();
    ~WritingToolsSession();

    // Runs the tool of `kind` (any other value: spelling) on `document`
    // (null: the active document); true when it started.
    bool Run(int kind, bool stateDriven, CDrawlibDoc* document = nullptr);
    // Ends the running tool; the host stays.
    void Close();
    // Starts the current tool again on the current text.
    void RestartOnCurrentText();
    // Available until the host is ready (so that choosing it reports the
    // problem), then when the tool is installed.
    bool IsToolAvailable(int tool) const;
    // True while a tool runs.
    bool IsActive() const;
    // Deletes the host and the service (application exit; tests).
    void Shutdown();

    CwtInterface* Host() const { return m_host.get(); }
    bool IsReady() const { return m_ready; }

private:
    WritingToolsSession() = default;
    bool MakeHost();

    std::unique_ptr<CwtInterface> m_host;
    bool m_ready = false;
};

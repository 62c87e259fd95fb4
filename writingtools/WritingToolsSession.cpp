/*
 * Starts tools for the commands and keeps one host between runs. Run makes the host when there is
 * none and passes it the tool's number. Close ends only the run, while Shutdown also drops the
 * host and the service, so a later Run makes them again.
 */
#include "writingtools/WritingToolsSession.h"

#include "Component/MessageMgr.h"
#include "ResourceLib/Resources.h"
#include "writingtools/CwtApp.h"
#include "writingtools/CwtInterface.h"
#include "writingtools/WritingToolsLibrary.h"

WritingToolsSession& WritingToolsSession::Instance() {
    static WritingToolsSession session;
    return session;
}

WritingToolsSession::~WritingToolsSession() = default;

bool WritingToolsSession::MakeHost() {
    m_host = std::make_unique<CwtInterface>(INIGetWTDir());
    if (m_host->Initialize() && InitWritingTools()) {
        m_ready = true;
        return true;
    }
    m_ready = false;
    // Dropping the half-made host lets the next Run try from the beginning.
    m_host.reset();
    return false;
}

bool WritingToolsSession::Run(int kind, bool stateDriven, CDrawlibDoc* document) {
    if (!m_host) {
        if (!MakeHost()) return false;
    } else if (!m_ready) {
        QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(L"69b2d7d4-7ed7-40c4-a392-ac354094767a"));
        return false;
    }
    // Kinds 1 and 2 become tools 2 and 3; 0 and other values become 4.
    const uint16_t tool = kind == kThesaurus ? 2 : kind == kGrammar ? 3 : 4;
    return m_host->RunTool(tool, stateDriven, document);
}

void WritingToolsSession::Close() {
    if (m_host) m_host->EndRun();
}

void WritingToolsSession::RestartOnCurrentText() {
    if (m_host && m_ready && m_host->RunningApp()) m_host->RunningApp()->CollectTextToCheck(0);
}

bool WritingToolsSession::IsActive() const {
    return m_host && m_host->RunningApp() && m_host->RunningApp()->IsActive();
}

bool WritingToolsSession::IsToolAvailable(int tool) const {
    if (!m_host || !m_ready) return true;
    // The number is looked up as given, without Run's mapping from kinds.
    return m_host->FindTool(static_cast<uint16_t>(tool)) != nullptr;
}

void WritingToolsSession::Shutdown() {
    // The host goes first, while the service and library it may still use exist.
    m_host.reset();
    m_ready = false;
    ShutdownWritingTools();
}

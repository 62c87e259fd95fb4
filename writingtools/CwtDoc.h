// The document a tool checks: the active document's text, in one session
// per id the tool opens, each with its own text buffer.
#pragma once

#include <list>
#include <memory>

#include "WritingToolsApi/WritingToolsApi.h"
#include "writingtools/CwtEditBuff.h"

class CDrawlibDoc;

struct CwtDocSessInfo {
    uint32_t id = 0;
    uint32_t range = 0;
    WtLanguagePair language{};
    WtSessionRequest request{};
    uint32_t advance = 0;
    uint32_t encoding = 0;
    bool suspended = false;
    uint32_t resumeBlocked = 0;
    std::unique_ptr<CwtEditBuff> buffer;
};

class CwtDoc final : public wtDocument {
public:
    // `document` is the document to check; `tool` the running tool's number.
    CwtDoc(CDrawlibDoc* document, uint16_t tool);
    ~CwtDoc() override;

    // Takes the document's state again (at a session's start and resume).
    void Refresh(CDrawlibDoc* document);
    void SetTool(uint16_t tool) { m_tool = tool; }
    uint16_t Tool() const { return m_tool; }
    bool TextAvailable() const { return m_textAvailable; }
    bool AnySelected() const { return m_anySelected; }
    CDrawlibDoc* Document() const { return m_document; }
    uint32_t CurrentRange() const;
    // Prepares the current session's range again (a switch of tool).
    uint32_t PrepareCurrent();

    uint32_t OpenSession(uint32_t id, const WtSessionRequest* request, const WtLanguagePair* language) override;
    uint32_t SuspendSession(uint32_t id) override;
    uint32_t ResumeSession(uint32_t id) override;
    uint32_t CloseSession(uint32_t id) override;
    uint32_t Reserved4(uint32_t* out) override;
    uint32_t Reserved5() override { return WtResult::kUnsupported; }
    uint32_t Reserved6() override { return WtResult::kUnsupported; }
    uint32_t GetText(uint32_t id, int32_t position, WtTextBlock* text, uint32_t* status, uint32_t reserved,
                     int32_t* next) override;
    uint32_t SetPosition(uint32_t id, uint32_t remaining) override;
    uint32_t SelectText(uint32_t id, uint32_t length) override;
    uint32_t DeselectText(uint32_t id) override;
    uint32_t ReplaceText(uint32_t id, const WtTextBlock* text, uint32_t originalLength) override;
    uint32_t Reserved12(uint32_t* first, uint32_t* second) override;
    uint32_t Reserved13(uint32_t* first, uint32_t* second) override;

private:
    CwtDocSessInfo* Find(uint32_t id);
    // Characters from a tool length (bytes for 2-byte encodings).
    static uint32_t Characters(uint32_t length, uint32_t encoding);

    CDrawlibDoc* m_document = nullptr;
    std::list<CwtDocSessInfo> m_sessions;  // the newest first
    uint32_t m_current = 0;
    uint16_t m_tool = 0;
    bool m_textAvailable = false;
    bool m_anySelected = false;
};

// The text buffer of one checking session: walks the text objects of the
// range paragraph by paragraph, hands chunks over in the session's
// encoding, places the caret and selection the tool asks for, and writes
// replacements back. Positions are characters of a paragraph; a character
// is one tool unit (see ConvertToToolCharacters).
//
// Each replacement is an undo step: in the text edited on screen one step
// each, through its session; elsewhere one step per text object, logged
// when the buffer moves on to the next object or is released.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "DocEngine/WNodeHandle.h"
#include "WritingToolsApi/WritingToolsApi.h"

class CDrawlibDoc;
struct TRANSACTION;

class CwtEditBuff {
public:
    CwtEditBuff();
    virtual ~CwtEditBuff();
    CwtEditBuff(const CwtEditBuff&) = delete;
    CwtEditBuff& operator=(const CwtEditBuff&) = delete;

    void SetUp(CDrawlibDoc* document, uint32_t encoding, bool anySelected);
    void SetRange(uint32_t range) { m_range = range; }
    // Prepares the range for the tool: 0, or 2 when the caret's range holds
    // no text (whole objects without text make an empty range: 0).
    uint32_t Prepare(uint16_t tool);
    // Moves by GetText's position argument (characters); 0 or 2.
    uint32_t Advance(int32_t position);
    // Ends the object's display, logs its pending step and forgets the queue.
    void Release();

    virtual uint32_t Select(uint32_t length);
    virtual uint32_t Deselect();
    // The selection (or `originalLength` characters at the caret) becomes
    // `text`; 0 on success.
    virtual uint32_t Replace(const std::wstring& text, uint32_t originalLength);
    // Up to `capacity` bytes of the current chunk; 0 more follows in this
    // paragraph, 1 the chunk ended at a paragraph break, 2 the range ended
    // (also with no text), 9 no document.
    virtual uint32_t GetText(uint8_t* bytes, uint32_t capacity, uint32_t* length, uint32_t encoding,
                             WtLanguagePair* language);
    // The caret `remaining` characters before the end of the last chunk.
    void SetPosition(uint32_t remaining);

    uint32_t Encoding() const { return m_encoding; }
    const WNodeHandle& CurrentObject() const { return m_current; }
    bool IsEditedOnScreen() const { return m_onScreen; }

private:
    std::wstring ParagraphText(int paragraph) const;
    int ParagraphCount() const;
    size_t ParagraphStart(int paragraph) const;
    int ChunkEndOf(int paragraph) const;
    bool FirstParagraphFrom(int paragraph);
    bool NextParagraph();
    bool NextObject();
    void Done();
    void CommitPending();
    bool HasMoreAfterChunk() const;
    bool EditCurrent(const std::wstring& text, size_t at, size_t length);

    CDrawlibDoc* m_document = nullptr;
    std::deque<WNodeHandle> m_queue;
    WNodeHandle m_current;
    uint32_t m_range = WtRange::kDocument;
    uint32_t m_encoding = WtEncoding::kToolChars;
    bool m_onScreen = false;
    bool m_anySelected = false;
    // Range and chunk (inclusive ends); -1 when the range is done.
    int m_rangeStart = -1, m_rangeStartParagraph = -1, m_rangeEnd = -1, m_rangeEndParagraph = -1;
    int m_endCorrection = 0;  // selection ranges: characters after the end on the end paragraph
    int m_chunkStart = -1, m_chunkEnd = -1, m_paragraph = -1;
    int m_caret = -1, m_caretParagraph = -1;
    int m_lastDelivered = -1, m_lastChunkLength = 0;
    bool m_delivered = false;
    bool m_selected = false;
    int m_selectionStart = 0, m_selectionLength = 0;
    TRANSACTION* m_pending = nullptr;
};

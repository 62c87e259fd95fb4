/*
 * Hands a document's text to a tool in chunks and writes the tool's corrections back. Prepare
 * turns the range into a first chunk, either around the caret of the text edited on screen or from
 * a queue of whole text objects; after that Advance picks the next chunk and GetText copies it
 * out. A chunk lies within one paragraph and is kept as inclusive character offsets, with -1 for
 * none. For a correction, SetPosition places a caret, Select marks the old text and Replace swaps
 * it and shifts the offsets so that reading goes on at the right character. On-screen edits go
 * through the edit session, others into a pending transaction that CommitPending logs.
 */
#include "writingtools/CwtEditBuff.h"

#include <algorithm>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextEdit.h"
#include "writingtools/WritingToolsLanguages.h"

namespace {

// 0xD7 and 0xF7, the multiplication and division signs, sit among the accented letters and are
// left out, and so is everything from 0x2000 up. An apostrophe is no word character, so "don't" is
// two words here.
bool IsWordCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

bool IsSentenceEnd(wchar_t c) { return c == L'.' || c == L'!' || c == L'?'; }

// [start, end] of the word at `at` (or just before it); start > end when none.
std::pair<int, int> WordAt(const std::wstring& text, int at) {
    const int length = static_cast<int>(text.length());
    int start = std::clamp(at, 0, length);
    // A caret just behind a word still belongs to it. In "one two", position 3 is the space, so
    // the search steps back to 2 and finds 0 to 2; position 7, the end of the text, steps back to
    // 6 and finds 4 to 6.
    if ((start == length || !IsWordCharacter(text[start])) && start > 0 && IsWordCharacter(text[start - 1])) --start;
    if (start >= length || !IsWordCharacter(text[start])) return {0, -1};
    int end = start;
    while (start > 0 && IsWordCharacter(text[start - 1])) --start;
    while (end + 1 < length && IsWordCharacter(text[end + 1])) ++end;
    return {start, end};
}

// The sentence runs from behind the previous end mark, without leading spaces, up to and including
// its own. In "Hi. Go on." position 5 goes back to 3, skips the space to 4 and then runs on to the
// full stop at 9, giving 4 to 9.
std::pair<int, int> SentenceAt(const std::wstring& text, int at) {
    const int length = static_cast<int>(text.length());
    int start = std::clamp(at, 0, length);
    while (start > 0 && !IsSentenceEnd(text[start - 1])) --start;
    while (start < length && text[start] == L' ') ++start;
    // With the caret in the spaces before a sentence, start has already moved past it, so the
    // search for the end must not begin earlier than start.
    int end = std::max(start, std::min(at, length - 1));
    while (end < length - 1 && !IsSentenceEnd(text[end])) ++end;
    return {start, end};
}

// Null covers a missing document, model or node, an object that is not text, and a text object
// whose text is not set, so callers need only this one test.
const TextContent* ContentOf(const CDrawlibDoc* document, const WNodeHandle& node) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    return data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet() ? &data->geometry.text.get()
                                                                                   : nullptr;
}

// Text objects below `node` in drawing order; the insides of blends are no text of their own.
void CollectTextObjects(const CDrawModel& model, const WNodeHandle& node, std::deque<WNodeHandle>& out) {
    for (const WNodeHandle& child : model.GetChildren(node)) {
        const NodeData* data = model.GetData(child);
        if (!data) continue;
        // Groups are searched to any depth, but the children of a text object are not.
        if (IsTextObjectType(data->objectType)) out.push_back(child);
        else if (data->objectType != OBJ_BLEND_GROUP) CollectTextObjects(model, child, out);
    }
}

}  // namespace

CwtEditBuff::CwtEditBuff() = default;

// Replacements made outside the edit session are still logged when the buffer goes away without a
// Release.
CwtEditBuff::~CwtEditBuff() { CommitPending(); }

// Sets only what the ranges depend on; the offsets still belong to the old state until Prepare
// runs.
void CwtEditBuff::SetUp(CDrawlibDoc* document, uint32_t encoding, bool anySelected) {
    m_document = document;
    m_onScreen = document && IsCurrentEditTextFrame(document);
    m_encoding = encoding;
    m_anySelected = anySelected;
}

// Returns a copy without the paragraph break. A negative number, one past the last paragraph or a
// missing object gives an empty string, so callers treat all of these like an empty paragraph.
std::wstring CwtEditBuff::ParagraphText(int paragraph) const {
    const TextContent* content = ContentOf(m_document, m_current);
    if (!content || paragraph < 0) return {};
    const std::wstring_view text = content->text.view();
    size_t start = 0;
    for (int i = 0; i < paragraph; ++i) {
        const size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos) return {};
        start = end + 1;
    }
    // For the last paragraph find returns npos; the count is then larger than what is left and
    // substr stops at the end of the text.
    return std::wstring(text.substr(start, text.find(L'\n', start) - start));
}

int CwtEditBuff::ParagraphCount() const {
    const TextContent* content = ContentOf(m_document, m_current);
    if (!content) return 0;
    const std::wstring_view text = content->text.view();
    // Always one more than the breaks, so an empty text has one empty paragraph; 0 means there is
    // no text object.
    return static_cast<int>(std::count(text.begin(), text.end(), L'\n')) + 1;
}

// The paragraph must exist. For a missing one find returns npos, and adding 1 wraps the start
// round to 0.
size_t CwtEditBuff::ParagraphStart(int paragraph) const {
    const TextContent* content = ContentOf(m_document, m_current);
    size_t start = 0;
    for (int i = 0; content && i < paragraph; ++i) start = content->text.view().find(L'\n', start) + 1;
    return start;
}

// Gives the last offset to hand over, inclusive, so an empty paragraph gives -1. On screen, the
// word, sentence and paragraph ranges end where Prepare put m_rangeEnd.
int CwtEditBuff::ChunkEndOf(int paragraph) const {
    const int last = static_cast<int>(ParagraphText(paragraph).length()) - 1;
    switch (m_range) {
    case WtRange::kWord:
    case WtRange::kSentence:
    case WtRange::kParagraph:
        if (m_onScreen) return m_rangeEnd;
        return last;
    case WtRange::kSelection:
        // The correction is the number of characters behind the selection. In a paragraph of 10
        // with the selection ending at offset 6 it is 4, so the last offset is 9 - 4 = 5. Counted
        // from the end, it still fits after a replacement has changed the paragraph's length.
        if (m_onScreen && paragraph == m_rangeEndParagraph) return last - m_endCorrection;
        return last;
    }
    return last;
}

// A paragraph of -1 marks the end of the range: GetText then has nothing to give, and Advance
// stays where it is.
void CwtEditBuff::Done() {
    m_chunkStart = m_chunkEnd = m_paragraph = m_caret = m_caretParagraph = -1;
    m_lastDelivered = -1;
}

// Skips empty paragraphs, since a chunk needs at least one character. When none is found the
// current position is left untouched, so the caller can go on to the next object.
bool CwtEditBuff::FirstParagraphFrom(int paragraph) {
    for (int count = ParagraphCount(); paragraph < count; ++paragraph) {
        if (ParagraphText(paragraph).empty()) continue;
        m_paragraph = paragraph;
        m_chunkStart = 0;
        m_chunkEnd = ChunkEndOf(paragraph);
        m_delivered = false;
        return true;
    }
    return false;
}

bool CwtEditBuff::NextObject() {
    // Logged before m_current changes, so the replacements in one object form one undo step of
    // their own.
    CommitPending();
    while (!m_queue.empty()) {
        m_current = m_queue.front();
        m_queue.pop_front();
        if (FirstParagraphFrom(0)) return true;
    }
    m_current = WNodeHandle();
    return false;
}

bool CwtEditBuff::NextParagraph() {
    // Off screen each range is treated as whole objects, because there is no caret to measure a
    // smaller one from.
    const bool selectionRange = m_onScreen && m_range == WtRange::kSelection;
    const bool wholeObjects = !m_onScreen || m_range == WtRange::kDocument || m_range == WtRange::kObjects;
    if (selectionRange) {
        // A selection that ends at offset 0 of its last paragraph takes nothing from it: with 5
        // characters the correction is 5, ChunkEndOf gives 4 - 5 = -1, and the paragraph is passed
        // over.
        for (int paragraph = m_paragraph + 1; paragraph <= m_rangeEndParagraph; ++paragraph)
            if (!ParagraphText(paragraph).empty() && ChunkEndOf(paragraph) >= 0) {
                m_paragraph = paragraph;
                m_chunkStart = 0;
                m_chunkEnd = ChunkEndOf(paragraph);
                return true;
            }
        return false;
    }
    if (!wholeObjects) return false;
    return FirstParagraphFrom(m_paragraph + 1) || NextObject();
}

// Looks ahead without moving anything, so that GetText can tell the tool whether another chunk
// will come.
bool CwtEditBuff::HasMoreAfterChunk() const {
    if (m_onScreen && (m_range == WtRange::kWord || m_range == WtRange::kSentence || m_range == WtRange::kParagraph))
        return false;
    if (m_onScreen && m_range == WtRange::kSelection) return m_paragraph < m_rangeEndParagraph;
    for (int paragraph = m_paragraph + 1, count = ParagraphCount(); paragraph < count; ++paragraph)
        if (!ParagraphText(paragraph).empty()) return true;
    for (const WNodeHandle& node : m_queue) {
        const TextContent* content = ContentOf(m_document, node);
        // An object made up of paragraph breaks alone counts as empty, just as FirstParagraphFrom
        // would find no text in it.
        if (content && content->text.view().find_first_not_of(L'\n') != std::wstring_view::npos) return true;
    }
    return false;
}

uint32_t CwtEditBuff::Prepare(uint16_t tool) {
    // Comes first because it still needs the old m_current to take back the selection on screen
    // and to log the old edits.
    Release();
    Done();
    m_rangeStart = m_rangeStartParagraph = m_rangeEnd = m_rangeEndParagraph = -1;
    m_endCorrection = 0;
    m_lastChunkLength = 0;
    m_delivered = false;
    if (!m_document) return WtResult::kFailed;
    const bool caretRange = m_range == WtRange::kWord || m_range == WtRange::kSentence ||
                            m_range == WtRange::kParagraph || m_range == WtRange::kSelection;
    TextEditSession* session = TextEditSession::Current();
    if (m_onScreen && caretRange && session && &session->Document() == m_document) {
        // Has to be set before locate is used, since ParagraphStart reads the text of m_current.
        m_current = session->Frame();
        const TextContent* content = ContentOf(m_document, m_current);
        if (!content) return WtResult::kFailed;
        // A text position as paragraph and offset.
        auto locate = [&](size_t at, int& paragraph, int& offset) {
            // The breaks before the position give the paragraph number, and the distance from that
            // paragraph's start gives the offset.
            const std::wstring_view text = content->text.view().substr(0, at);
            paragraph = static_cast<int>(std::count(text.begin(), text.end(), L'\n'));
            offset = static_cast<int>(at - ParagraphStart(paragraph));
        };
        const TextSelection selection = session->Selection();
        if (m_range == WtRange::kSelection && tool != WtTool::kThesaurus) {
            int endOffset = 0;
            locate(selection.Start(), m_rangeStartParagraph, m_rangeStart);
            locate(selection.End(), m_rangeEndParagraph, endOffset);
            // An empty selection stands for the character before the caret: at offset 4, start
            // becomes 3 and the end below is also 3. At offset 0 there is no such character, and
            // the check at the end of this branch fails.
            if (selection.Empty()) m_rangeStart = std::max(0, m_rangeStart - 1);
            m_endCorrection = static_cast<int>(ParagraphText(m_rangeEndParagraph).length()) - endOffset;
            m_rangeEnd = endOffset - 1;
        } else {
            // The thesaurus takes the start of the selection, the other tools the caret. It also
            // comes here for the selection range, which then means the word found there.
            locate(tool == WtTool::kThesaurus ? selection.Start() : selection.caret, m_rangeStartParagraph,
                   m_rangeStart);
            m_rangeEndParagraph = m_rangeStartParagraph;
            const std::wstring text = ParagraphText(m_rangeStartParagraph);
            std::pair<int, int> bounds{0, static_cast<int>(text.length()) - 1};
            if (m_range == WtRange::kSentence) bounds = SentenceAt(text, m_rangeStart);
            else if (m_range != WtRange::kParagraph) bounds = WordAt(text, m_rangeStart);
            if (bounds.first > bounds.second) return WtResult::kFailed;  // no word at the caret
            m_rangeStart = bounds.first;
            m_rangeEnd = bounds.second;
        }
        m_paragraph = m_rangeStartParagraph;
        m_chunkStart = m_rangeStart;
        // A selection over several paragraphs first hands over the rest of its first paragraph;
        // NextParagraph deals with the others.
        m_chunkEnd = m_rangeEndParagraph == m_paragraph ? ChunkEndOf(m_paragraph)
                                                        : static_cast<int>(ParagraphText(m_paragraph).length()) - 1;
        return m_chunkEnd >= m_chunkStart ? WtResult::kOk : WtResult::kFailed;
    }
    // Whole objects: the one edited on screen, else the selected text
    // objects for range 8, else every text object.
    m_queue.clear();
    const CDrawModel* model = m_document->GetDrawModel();
    if (!model) return WtResult::kFailed;
    // Text being edited takes precedence, so other selected objects are not checked along with it.
    if (WNodeHandle edited = GetCurrentEditTextFrame(m_document); edited) {
        m_queue.push_back(edited);
    } else if (m_range == WtRange::kObjects && m_anySelected) {
        for (const WNodeHandle& node : model->GetSelection())
            if (ContentOf(m_document, node)) m_queue.push_back(node);
    } else {
        CollectTextObjects(*model, model->GetRoot(), m_queue);
    }
    m_rangeStart = 0;
    m_rangeStartParagraph = 0;
    // No text object: an empty range, which the first read reports.
    if (!NextObject()) Done();
    return WtResult::kOk;
}

// Chooses what the next GetText hands over. -3 keeps the chunk, 0 and -1 go on behind the text
// already delivered, -2 goes back to the start of the paragraph or of the selection in it, and a
// positive number repeats that many characters.
uint32_t CwtEditBuff::Advance(int32_t position) {
    if (position == -3) return WtResult::kOk;
    if (position == 0 || position == -1) {
        // Moves on only after a delivery, so asking twice without reading skips no text.
        if (!m_delivered || m_paragraph < 0) return WtResult::kOk;
        m_delivered = false;
        // The tool's buffer may have been too small for the chunk: with a chunk of 0 to 99 and 39
        // as the last offset delivered, the next one starts at 40.
        if (m_lastDelivered < m_chunkEnd) m_chunkStart = m_lastDelivered + 1;
        else if (!NextParagraph()) Done();
        return WtResult::kOk;
    }
    if (position == -2) {
        if (m_paragraph < 0) return WtResult::kFailed;
        if (m_range == WtRange::kDocument || m_range == WtRange::kObjects) m_chunkStart = 0;
        else if (m_range == WtRange::kSelection) m_chunkStart = m_paragraph == m_rangeStartParagraph ? m_rangeStart : 0;
        else return WtResult::kFailed;  // moving by words, sentences or paragraphs is not offered
        m_delivered = false;
        return WtResult::kOk;
    }
    if (position < 0) return WtResult::kFailed;
    if (m_paragraph < 0 || !m_delivered) return WtResult::kOk;
    // Hand the last `position` characters over again.
    m_chunkEnd = ChunkEndOf(m_paragraph);
    // With 39 as the last offset delivered and a position of 10, the chunk starts again at 30. It
    // does not reach back into the previous paragraph.
    m_chunkStart = std::max(0, m_lastDelivered + 1 - position);
    m_delivered = false;
    return WtResult::kOk;
}

// Copies as much of the chunk as fits and records what was delivered, which Advance, SetPosition
// and Replace all build on. The length reported leaves out the terminator.
uint32_t CwtEditBuff::GetText(uint8_t* bytes, uint32_t capacity, uint32_t* length, uint32_t encoding,
                              WtLanguagePair* language) {
    if (length) *length = 0;
    if (!m_document) return WtResult::kReadFailed;
    if (!bytes || !length || m_paragraph < 0 || m_chunkStart < 0 || m_chunkEnd < m_chunkStart)
        return WtResult::kFailed;
    const bool wide = encoding == WtEncoding::kToolChars;
    // Room for the terminator stays inside the capacity.
    const uint32_t room = wide ? (capacity >= 2 ? capacity / 2 - 1 : 0) : (capacity >= 1 ? capacity - 1 : 0);
    const std::wstring paragraph = ParagraphText(m_paragraph);
    // The chunk's end is checked against the paragraph as it is now, since the text may have
    // become shorter after the chunk was chosen.
    const int available = std::min(m_chunkEnd, static_cast<int>(paragraph.length()) - 1) - m_chunkStart + 1;
    if (available < 1) return WtResult::kFailed;
    const int count = std::min(available, static_cast<int>(room));
    const std::wstring chunk(paragraph.substr(static_cast<size_t>(m_chunkStart), static_cast<size_t>(count)));
    if (wide) {
        // Zero-filled and one unit longer than the text, so the terminator is copied along with
        // it.
        std::vector<uint16_t> units(static_cast<size_t>(count) + 1, 0);
        if (!ConvertToToolCharacters(units.data(), units.size() * 2, chunk)) return WtResult::kReadFailed;
        std::copy_n(reinterpret_cast<const uint8_t*>(units.data()), units.size() * 2, bytes);
        *length = static_cast<uint32_t>(count) * 2;
    } else {
        // A character that does not fit in one byte becomes a space. Each character still takes
        // one place, so the lengths the tool sends back point at the right text.
        for (int i = 0; i < count; ++i) bytes[i] = chunk[i] < 0x100 ? static_cast<uint8_t>(chunk[i]) : ' ';
        bytes[count] = 0;
        *length = static_cast<uint32_t>(count);
    }
    if (language) {
        WtLanguagePair pair{WtCode('E', 'N'), WtCode('U', 'S')};
        MapWritingToolsLanguage(&pair);
        *language = pair;
    }
    m_lastDelivered = m_chunkStart + count - 1;
    m_lastChunkLength = count;
    m_delivered = true;
    // kOk means the capacity cut the chunk short. After a whole chunk, 1 announces more text, and
    // kFailed says this was the last, although its text has been delivered.
    if (count < available) return WtResult::kOk;
    return HasMoreAfterChunk() ? 1 : WtResult::kFailed;
}

void CwtEditBuff::SetPosition(uint32_t remaining) {
    const int length = static_cast<int>(ParagraphText(m_paragraph).length());
    // Counts back from the end of the last delivery: a chunk from 10 with 20 characters and 8
    // remaining puts the caret at 22. A result outside the paragraph falls back to the start of
    // the chunk.
    int caret = m_chunkStart + m_lastChunkLength - static_cast<int>(remaining);
    if (length == 0 || caret < 0 || caret > length) caret = m_chunkStart;
    m_caret = caret;
    m_caretParagraph = m_paragraph;
    // The screen follows only while the edit session is on the same object; otherwise just the
    // stored caret moves.
    if (TextEditSession* session = TextEditSession::Current(); session && m_onScreen && session->Frame() == m_current) {
        const size_t at = ParagraphStart(m_caretParagraph) + static_cast<size_t>(std::max(caret, 0));
        session->SetSelection({at, at});
    }
}

uint32_t CwtEditBuff::Select(uint32_t length) {
    if (!m_document || !static_cast<bool>(m_current)) return WtResult::kOk;
    // A selection already made stays as it is, and without a caret from SetPosition there is
    // nothing to select; neither is an error.
    if (m_selected || m_caret < 0) return WtResult::kOk;
    const int paragraphLength = static_cast<int>(ParagraphText(m_caretParagraph).length());
    m_selectionStart = m_caret;
    // Cut off at the end of the paragraph, so a replacement never removes a paragraph break.
    m_selectionLength = std::min(static_cast<int>(length), paragraphLength - m_caret);
    if (m_selectionLength < 1) return WtResult::kFailed;
    m_selected = true;
    if (TextEditSession* session = TextEditSession::Current(); session && m_onScreen && session->Frame() == m_current) {
        const size_t at = ParagraphStart(m_caretParagraph) + static_cast<size_t>(m_selectionStart);
        session->SetSelection({at + static_cast<size_t>(m_selectionLength), at});
    }
    return WtResult::kOk;
}

// Acts only on a selection made by Select, so one the user made on screen is left alone. The
// stored caret stays, and Select can start from it again.
uint32_t CwtEditBuff::Deselect() {
    if (!m_selected) return WtResult::kOk;
    m_selected = false;
    if (TextEditSession* session = TextEditSession::Current(); session && m_onScreen && session->Frame() == m_current) {
        const TextSelection selection = session->Selection();
        session->SetSelection({selection.caret, selection.caret});
    }
    return WtResult::kOk;
}

bool CwtEditBuff::EditCurrent(const std::wstring& text, size_t at, size_t length) {
    auto change = [&](TextContent& content, TextSelection& selection) {
        // Tested against the text at the moment of the change, which may no longer be the text
        // that was handed to the tool.
        if (at + length > content.text.length()) return false;
        selection = {at + length, at};
        ReplaceSelection(content, selection, text);
        return true;
    };
    TextEditSession* session = TextEditSession::Current();
    if (session && m_onScreen && session->Frame() == m_current) return session->Edit(L"Edit Text", change);
    CDrawModel* model = m_document->GetDrawModel();
    const NodeData* current = model ? model->GetData(m_current) : nullptr;
    if (!current || !current->geometry.text.IsSet()) return false;
    // The change is made on a copy, so a refused edit leaves the model as it was.
    NodeData changed = *current;
    TextSelection selection;
    if (!change(changed.geometry.text.edit(), selection)) return false;
    // Opened only once the change has succeeded, so a refused edit leaves no empty undo step.
    // Later replacements in the same object use the same transaction until CommitPending.
    if (!m_pending) m_pending = TRACreateTransaction(m_document, TransactionKind::kTextEdit);
    return m_pending && model->SetData(m_current, changed);
}

uint32_t CwtEditBuff::Replace(const std::wstring& text, uint32_t originalLength) {
    if (!m_document || !static_cast<bool>(m_current)) return WtResult::kOk;
    if (text.empty()) return WtResult::kOk;
    // Remembers that this call made the selection, so that a failed edit takes back its own
    // selection and not one the tool had asked for.
    const bool selectedHere = !m_selected && originalLength >= 1;
    if (selectedHere && Select(originalLength) != WtResult::kOk) return WtResult::kFailed;
    if (!m_selected) return WtResult::kFailed;
    const size_t at = ParagraphStart(m_caretParagraph) + static_cast<size_t>(m_selectionStart);
    const int replaced = m_selectionLength;
    if (!EditCurrent(text, at, static_cast<size_t>(replaced))) {
        if (selectedHere) Deselect();
        return WtResult::kFailed + 1;
    }
    // The text after the replacement moves by the difference, shorter or longer.
    const int difference = static_cast<int>(text.length()) - replaced;
    // Replacing 4 characters with 6 moves the last delivered offset from 39 to 41, and the next
    // chunk then starts at 42, the same character that stood at 40 before. The chunk's length
    // grows too, because SetPosition counts back from its end.
    if (m_caretParagraph == m_paragraph) {
        m_lastDelivered += difference;
        m_chunkEnd += difference;
        m_lastChunkLength += difference;
    }
    // ChunkEndOf returns m_rangeEnd for a word, sentence or paragraph on screen, so it has to
    // follow the change of length.
    if (m_caretParagraph == m_rangeEndParagraph && m_onScreen && m_range != WtRange::kDocument &&
        m_range != WtRange::kObjects)
        m_rangeEnd += difference;
    m_selected = false;
    m_selectionLength = 0;
    if (TextEditSession* session = TextEditSession::Current(); session && m_onScreen && session->Frame() == m_current) {
        // `at` lies in front of the replaced text and is still right after the edit; the caret
        // goes behind the new text.
        const size_t end = at + text.length();
        session->SetSelection({end, end});
    }
    return WtResult::kOk;
}

void CwtEditBuff::CommitPending() {
    if (!m_pending) return;
    TRANSACTION* pending = m_pending;
    // Cleared before logging, so the transaction cannot be logged a second time.
    m_pending = nullptr;
    TRALogTransaction(pending);
}

// Deselects while m_current still names the object. With the queue emptied, reading cannot go on
// to another object until Prepare fills it again.
void CwtEditBuff::Release() {
    Deselect();
    CommitPending();
    m_queue.clear();
}

/*
 * Serves a tool's requests for text by session id. Each session owns a text buffer that does the
 * reading, selecting and replacing; the methods here look the session up, refuse unknown or
 * suspended ones, convert tool lengths into characters and translate the buffer's answers. A
 * session is opened, read and edited in any number of rounds, perhaps suspended and resumed, and
 * then closed. One session at a time is the current one, and opening or resuming a session makes
 * it so. The tool number is shared by all sessions and decides how a buffer prepares its range.
 */
#include "writingtools/CwtDoc.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "writingtools/WritingToolsLanguages.h"

namespace {

bool AnyTextObjectSelected(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    for (const WNodeHandle& node : model->GetSelection())
        if (const NodeData* data = model->GetData(node); data && IsTextObjectType(data->objectType)) return true;
    return false;
}

}  // namespace

CwtDoc::CwtDoc(CDrawlibDoc* document, uint16_t tool) : m_tool(tool) { Refresh(document); }

CwtDoc::~CwtDoc() = default;

// Updates only the adapter's own view. Buffers of open sessions keep the state they were given
// until SetUp passes the new one on, as ResumeSession does.
void CwtDoc::Refresh(CDrawlibDoc* document) {
    m_document = document;
    m_textAvailable = document && IsCurrentEditTextFrame(document);
    m_anySelected = AnyTextObjectSelected(document);
}

// The sessions are in a std::list, so the returned pointer stays valid while other sessions are
// added or removed, until this one is closed.
CwtDocSessInfo* CwtDoc::Find(uint32_t id) {
    for (CwtDocSessInfo& session : m_sessions)
        if (session.id == id) return &session;
    return nullptr;
}

// Only kToolChars lengths are halved, 10 becoming 5 and an odd last byte being dropped; with any
// other encoding the length is returned as it came.
uint32_t CwtDoc::Characters(uint32_t length, uint32_t encoding) {
    return encoding == WtEncoding::kToolChars ? length / 2 : length;
}

uint32_t CwtDoc::CurrentRange() const {
    for (const CwtDocSessInfo& session : m_sessions)
        if (session.id == m_current) return session.range;
    return 0;
}

// Set the tool first: the buffer is prepared for m_tool as it stands now. Fails when no session is
// current.
uint32_t CwtDoc::PrepareCurrent() {
    CwtDocSessInfo* session = Find(m_current);
    return session && session->buffer ? session->buffer->Prepare(m_tool) : WtResult::kFailed;
}

uint32_t CwtDoc::OpenSession(uint32_t id, const WtSessionRequest* request, const WtLanguagePair* language) {
    // An id that is already open is refused with the same result as a missing request, so an open
    // session is never replaced.
    if (!request || Find(id)) return WtResult::kUnknownSession;
    CwtDocSessInfo record;
    record.id = id;
    record.range = request->range;
    record.request = *request;
    record.advance = request->advance;
    record.encoding = request->encoding;
    if (language) record.language = *language;
    record.buffer = std::make_unique<CwtEditBuff>();
    // The buffer needs document, encoding and range before Prepare can work out where the text
    // starts and ends.
    record.buffer->SetUp(m_document, record.encoding, m_anySelected);
    record.buffer->SetRange(record.range);
    m_sessions.push_front(std::move(record));
    m_current = id;
    // The record has been moved into the list, so the buffer is reached through the list from here
    // on.
    const uint32_t result = m_sessions.front().buffer->Prepare(m_tool);
    // Nothing to check in the range: the session is taken out again, which leaves its id free for
    // another try. No session is current afterwards, even if an older one is still open.
    if (result != WtResult::kOk) {
        m_sessions.pop_front();
        m_current = 0;
    }
    return result;
}

uint32_t CwtDoc::SuspendSession(uint32_t id) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    // From here until ResumeSession, reading, selecting, deselecting and replacing answer
    // kSuspended.
    if (session->suspended) return WtResult::kSuspended;
    session->suspended = true;
    if (CwtDocSessInfo* current = Find(m_current); current && current->buffer) current->buffer->Release();
    return WtResult::kOk;
}

uint32_t CwtDoc::ResumeSession(uint32_t id) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    if (!session->suspended || session->resumeBlocked) return WtResult::kResumeRefused;
    m_current = id;
    session->suspended = false;
    // The user may have edited, selected or left the text in the meantime, so the state is read
    // again and passed to the buffer. Prepare then starts the range from its beginning; the
    // reading position from before the suspension is not kept.
    Refresh(m_document);
    if (!session->buffer) return WtResult::kFailed;
    session->buffer->SetUp(m_document, session->encoding, m_anySelected);
    session->buffer->SetRange(session->range);
    return session->buffer->Prepare(m_tool);
}

uint32_t CwtDoc::CloseSession(uint32_t id) {
    if (!Find(id)) return WtResult::kUnknownSession;
    // Drops the selection and logs pending edits as an undo step before the record and its buffer
    // are removed.
    if (CwtDocSessInfo* current = Find(m_current); current && current->buffer) current->buffer->Release();
    m_sessions.remove_if([id](const CwtDocSessInfo& session) { return session.id == id; });
    if (m_current == id) m_current = 0;
    return WtResult::kOk;
}

uint32_t CwtDoc::Reserved4(uint32_t* out) {
    if (out) *out = 0;
    return WtResult::kUnsupported;
}

uint32_t CwtDoc::GetText(uint32_t id, int32_t position, WtTextBlock* text, uint32_t* status, uint32_t,
                         int32_t* next) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    if (session->suspended) return WtResult::kSuspended;
    if (!text || text->encoding != session->encoding || !session->buffer || !text->bytes) return WtResult::kFailed;
    // Positive positions are lengths in tool units and need converting; zero and the negative
    // values are codes for Advance and pass unchanged.
    const int32_t characters =
        position > 0 ? static_cast<int32_t>(Characters(static_cast<uint32_t>(position), session->encoding)) : position;
    // Advance chooses the chunk and the buffer's GetText copies it, so moving has to succeed
    // first.
    if (uint32_t moved = session->buffer->Advance(characters); moved != WtResult::kOk) return moved;
    uint32_t length = 0;
    WtLanguagePair language{};
    const uint32_t answer = session->buffer->GetText(text->bytes, text->capacity, &length, text->encoding, &language);
    text->length = length;
    text->language = language.language;
    text->dialect = language.dialect;
    // An answer of 1, more text follows, becomes status 1, and kFailed, which also marks the last
    // chunk, becomes 5. On kOk the capacity cut the chunk short and the status is left as the
    // caller had it.
    if (status) {
        if (answer == 1) *status = 1;
        else if (answer == WtResult::kFailed) *status = 5;
        else if (answer != WtResult::kOk && answer != 5) *status = 3;
    }
    if (next) *next = -1;
    // Reaching the end is no error to the tool: it shows in the status alone, and only a failed
    // read fails the call.
    return answer == WtResult::kReadFailed ? WtResult::kFailed : WtResult::kOk;
}

uint32_t CwtDoc::SetPosition(uint32_t id, uint32_t remaining) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    // `remaining` counts back from the end of the text last handed over, in tool units until
    // converted here.
    if (session->buffer) session->buffer->SetPosition(Characters(remaining, session->encoding));
    return WtResult::kOk;
}

uint32_t CwtDoc::SelectText(uint32_t id, uint32_t length) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    if (session->suspended) return WtResult::kSuspended;
    if (!session->buffer) return WtResult::kFailed;
    // Selects from the caret that SetPosition has set; without one the buffer answers kOk and
    // selects nothing.
    return session->buffer->Select(Characters(length, session->encoding));
}

uint32_t CwtDoc::DeselectText(uint32_t id) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    if (session->suspended) return WtResult::kSuspended;
    if (!session->buffer) return WtResult::kFailed;
    return session->buffer->Deselect();
}

uint32_t CwtDoc::ReplaceText(uint32_t id, const WtTextBlock* text, uint32_t originalLength) {
    CwtDocSessInfo* session = Find(id);
    if (!session) return WtResult::kUnknownSession;
    if (session->suspended) return WtResult::kSuspended;
    if (!text || text->encoding != session->encoding || !session->buffer) return WtResult::kFailed;
    const uint32_t bytes = text->length < text->capacity ? text->length : text->capacity;
    const uint32_t units = Characters(bytes, text->encoding);
    // An empty replacement is accepted but changes nothing, so a tool cannot delete text this way.
    if (units < 1 || !text->bytes) return WtResult::kOk;
    std::wstring replacement;
    if (text->encoding == WtEncoding::kToolChars || text->encoding == WtEncoding::kToolChars8 ||
        text->encoding == WtEncoding::kUtf16) {
        std::vector<uint16_t> source(units);
        for (uint32_t i = 0; i < units; ++i)
            source[i] = static_cast<uint16_t>(text->bytes[2 * i] | (text->bytes[2 * i + 1] << 8));
        // UTF-16 is what the tools' own characters hold here too.
        if (!ConvertFromToolCharacters(source.data(), source.size(), replacement)) return WtResult::kFailed;
    } else {
        for (uint32_t i = 0; i < units; ++i) replacement.push_back(static_cast<wchar_t>(text->bytes[i]));
    }
    // The original length is converted as well: when nothing is selected yet, the buffer uses it
    // to select the old text from the caret on.
    return session->buffer->Replace(replacement, Characters(originalLength, session->encoding));
}

uint32_t CwtDoc::Reserved12(uint32_t* first, uint32_t* second) {
    if (first) *first = 0;
    if (second) *second = 0;
    return 13;
}

uint32_t CwtDoc::Reserved13(uint32_t* first, uint32_t* second) {
    if (first) *first = 0;
    if (second) *second = 0;
    return 14;
}

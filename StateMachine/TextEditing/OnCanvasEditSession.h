// The one text object of the process edited on the canvas: its document,
// its frame, the caret and selection, and the feedback that draws them over
// the view. Every change of the text is one undoable step of its own.
#pragma once

#include <functional>
#include <memory>

#include "DocEngine/WNodeHandle.h"
#include "TextEngine/TextEdit.h"

class CDrawlibDoc;
class WQZView;
struct TextContent;
class TextCaretFeedback;

// True while the document edits text on screen (in `frame`, when given).
bool IsCurrentEditTextFrame(const CDrawlibDoc* document, const WNodeHandle* frame = nullptr);
// The frame being edited on screen; null when none.
WNodeHandle GetCurrentEditTextFrame(const CDrawlibDoc* document);

class TextEditSession {
public:
    // The session, null while no text is edited.
    static TextEditSession* Current();
    // Ends any session and starts one on `frame` with the caret at `caret`;
    // `created`: the text was made for this session (it goes when left empty).
    static TextEditSession* Begin(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, size_t caret,
                                  bool created);
    // Ends the session; an empty text made for it is deleted.
    static void End();

    ~TextEditSession();
    TextEditSession(const TextEditSession&) = delete;
    TextEditSession& operator=(const TextEditSession&) = delete;

    CDrawlibDoc& Document() const { return m_document; }
    WQZView& View() const { return m_view; }
    const WNodeHandle& Frame() const { return m_frame; }
    // Null once the frame is gone (an undo took back its creation).
    const TextContent* Content() const;
    // The selection, kept within the text as it is now.
    TextSelection Selection() const;
    void SetSelection(TextSelection selection);

    // Changes the text as one undoable step named `name`; `change` answers
    // whether it changed anything (else nothing is logged).
    bool Edit(const wchar_t* name, const std::function<bool(TextContent&, TextSelection&)>& change);

private:
    TextEditSession(WQZView& view, CDrawlibDoc& document, const WNodeHandle& frame, size_t caret, bool created);
    void DeleteIfEmpty();

    WQZView& m_view;
    CDrawlibDoc& m_document;
    WNodeHandle m_frame;
    TextSelection m_selection;
    bool m_created;
    std::unique_ptr<TextCaretFeedback> m_feedback;
};

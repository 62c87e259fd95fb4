// Draws the edited text's caret and selection over the view, from the text
// as it is at each paint (so an undo never leaves a stale caret).
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/Object.h"

class CDrawModel;
class TextEditSession;

class TextCaretFeedback : public Transient::WBaseObject {
public:
    // The selection's colour, drawn translucent over the glyphs.
    static constexpr COLORREF kSelectionColour = RGB(51, 153, 255);
    static constexpr uint8_t kSelectionAlpha = 110;
    // The line under a misspelt word, while spell assist marks them.
    static constexpr COLORREF kMisspeltColour = RGB(255, 0, 0);

    explicit TextCaretFeedback(const TextEditSession& session);
    bool Display(Transient::ISurface* surface, int displayType) override;
    // The caret or selection moved.
    void Update() { SetForceDirty(true); }

private:
    const TextEditSession& m_session;
};

// The selection's boxes (one per line part) and the caret's line, in
// document coordinates: four corners per box, two points for the caret.
struct TextCaretShapes {
    std::vector<std::vector<Transient::LPoint>> selection;
    std::vector<Transient::LPoint> caret;
};
TextCaretShapes CaretShapesOf(const CDrawModel& model, const WNodeHandle& frame, size_t caret, size_t anchor);
// The lines under [start, end) of the frame's text, one per line part.
std::vector<std::pair<Transient::LPoint, Transient::LPoint>> UnderlinesOf(const CDrawModel& model,
                                                                        const WNodeHandle& frame, size_t start,
                                                                        size_t end);
// The caret position nearest a document point in the text frame.
size_t CaretIndexAt(const CDrawModel& model, const WNodeHandle& frame, double x, double y);

// Alignment guides as the object snap uses them in a request: the search
// over the document, the resolution into a candidate point, the commit of
// the winning guides into the feedback and their drawing in the view's
// transient feedback.
#pragma once

#include <optional>

#include "snapping/AlignmentGuides/AlignmentSearch.h"
#include "snapping/AlignmentGuides/AlignmentFeedback.h"

class CDrawModel;

class CAlignmentGuides {
public:
    // The search over the objects of the model's active page, with the
    // settings of the preferences.
    void Search(const CDrawModel& model, const AlignmentRequest& request);
    // After the object snap's own candidates; true when an alignment point won.
    bool Resolve(bool pointWithinRadius, const CAlignmentSearch::Consider& consider);
    // The request's result became the view's feedback: an alignment result
    // takes the winning guides with the rectangle they are drawn against
    // (the moving rectangle moved onto the result, else the one spanned by
    // the reference point and the result, else the result's point).
    void Commit(bool alignmentWon);
    // The committed guides, their labels stacked from the cursor point.
    void Draw(Transient::ISurface* surface);
    void Reset() { m_feedback.Reset(); }

    // The moving rectangle moved by an alignment result (none without one).
    std::optional<RECT> GetMovedRect() const;
    const CAlignmentSearch& GetSearch() const noexcept { return m_search; }
    CAlignmentGuideFeedback& GetFeedback() noexcept { return m_feedback; }

private:
    AlignmentRequest m_request;
    CAlignmentSearch m_search;
    CAlignmentGuideFeedback m_feedback;
    bool m_won = false;
};

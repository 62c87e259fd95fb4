// How the frames of a paragraph text are chained, shown on the canvas: a
// dotted line with an arrowhead from each frame to the next, and a short
// stub with the other page's number where the next or previous frame lies
// on another page. While frames are linked, a rubber band runs from the
// pointer to the nearest side of the frame. Points are document units.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Math/Rect.h"

class WQZView;

// A link or rubber band is drawn only when its ends lie farther apart than this.
inline constexpr double kLinkShortest = 30000;
// The stub towards a frame on another page.
inline constexpr double kLinkStubLength = 436300;

// The points a frame's flow leaves from or arrives at: the four corners
// (top-left, top-right, bottom-right, bottom-left) of a rectangular frame,
// else the outline points of its shape.
struct LinkFramePoints {
    std::vector<Math::Point> points;
    bool rectangular = true;
};

struct LinkIndicatorRecord {
    Math::Point from, to;
    bool fromVisible = false, toVisible = false;
    int fromPage = 0, toPage = 0;
    std::wstring label;  // the other page, for a link that leaves the page
    std::vector<Math::Point> arrow;  // the arrowhead at `to` when both frames show
    Math::Rect bounds;
};

// Where the link from the out-frame to the in-frame leaves and arrives.
// Only one frame visible: a stub of kLinkStubLength from its side. Both:
// the facing sides (the tops when the boxes overlap). A departure from the
// side where `previousTo` (the last link's arrival) lies moves to a third
// of that side. Empty when the boxes touch.
std::optional<std::pair<Math::Point, Math::Point>> ComputeLinkEndpoints(const LinkFramePoints& out,
                                                                        const LinkFramePoints& in, bool outVisible,
                                                                        bool inVisible,
                                                                        std::optional<Math::Point> previousTo);
// The three points of an arrowhead at `to` pointing away from `from`:
// `length` long and `halfWidth` to each side (document units).
std::vector<Math::Point> ArrowheadAt(Math::Point from, Math::Point to, double length, double halfWidth);

// The frame's points as the flow leaves it (`outSide`) or arrives.
LinkFramePoints GetFrameLinkPoints(const WNodeHandle& frame, bool outSide);
// The records of the chain of `frame` as the view shows its current page:
// a frame is visible when it lies on that page; a pair of frames both off
// the page, or whose ends lie within kLinkShortest, has none.
std::vector<LinkIndicatorRecord> BuildLinkIndicatorRecords(WQZView& view, const WNodeHandle& frame);

// Shows the indicators of the chain of `frame` on the view (replacing any).
void BuildLinkIndicators(WQZView& view, const WNodeHandle& frame);
// Takes every indicator off its view.
void ClearLinkIndicators();
// How many indicator shapes are shown (the lines, arrowheads and stubs).
size_t LinkIndicatorShapeCount();

// The rubber band from `pointer` to the nearest side of `frame`: its line
// and arrowhead (towards the pointer when `towardsPointer`); hidden with
// `show` false or while the ends lie within kLinkShortest.
void ShowLinkRubberBand(WQZView& view, const WNodeHandle& frame, Math::Point pointer, bool towardsPointer, bool show);
// The rubber band's end on the frame; empty without a frame.
std::optional<Math::Point> LinkRubberBandTarget(const WNodeHandle& frame, Math::Point pointer);

// The drawing profile as the document's drawing keeps it: the name, the
// three axis angles (millionths of a degree) and the three scales, stored
// among the drawing's document properties, so they are saved with the
// file and undone with the step that sets them.
#pragma once

#include <array>
#include <optional>

#include "DocEngine/EnginePerformers.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

struct DrawingProfileValues {
    QvoString name;
    std::array<long, 3> angles{};
    std::array<double, 3> scales{};
    friend bool operator==(const DrawingProfileValues&, const DrawingProfileValues&) = default;
};

// The stored profile; none when the drawing holds none or holds one
// malformed (angles not whole numbers in range, scales not finite).
std::optional<DrawingProfileValues> GetStoredDrawingProfile(const CDrawlibDoc* document);
std::optional<DrawingProfileValues> GetStoredDrawingProfile(const CDrawModel& model);
// Stores the profile as one step; 0 when it is stored already, a scale is
// not finite or the step cannot be made.
int LogDrawingProfileTransaction(CDrawlibDoc* document, const DrawingProfileValues& values);

void AddDrawingProfilePerformers(const PerformerSink& add);

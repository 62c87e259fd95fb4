/*
 * Classifies a point against a path. The outline is tested first, so a point inside but near the
 * edge counts as Outline.
 */
#include "Curves/HitTest.h"

#include "Curves/Distance.h"

namespace Curves {

HitKind HitTest(const Path& path, Math::Point p, const HitOptions& options) {
    if (NearestOnOutline(path, p, options.halfWidth + options.tolerance).Found()) return HitKind::Outline;
    if (options.filled && Contains(path, p, options.fillRule)) return HitKind::Inside;
    return HitKind::None;
}

}  // namespace Curves

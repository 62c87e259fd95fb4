/*
 * Maps a path through an affine transform. The path arrives by value, so the caller's own stays
 * unchanged while this copy is edited and returned.
 */
#include "Curves/Transform.h"

namespace Curves {

Path Transformed(Path path, AffineRef m) {
    for (Subpath& subpath : path.subpaths) {
        subpath.start = Apply(m, subpath.start);
        for (Segment& segment : subpath.segments) {
            segment.p = Apply(m, segment.p);
            if (segment.kind == Segment::Kind::Cubic) {
                segment.c1 = Apply(m, segment.c1);
                segment.c2 = Apply(m, segment.c2);
            }
        }
    }
    return path;
}

}  // namespace Curves

// A small picture of one object and everything in it, drawn by the one
// renderer. What the picture must show differently from the drawing (its
// hidden parts, a more visible outline) is applied to copies of the
// objects' contents for this drawing only: the document never changes.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>

#include "DocEngine/DrawModel.h"

struct ThumbnailLook {
    // Hidden objects of the subtree are drawn too.
    bool showHidden = true;
    // Every object of the subtree is drawn with this outline instead of its own.
    std::optional<Outline> outline;
};

using ThumbnailSurface = std::shared_ptr<cairo_surface_t>;

// The subtree's drawn box fitted into `size` × `size` pixels (its aspect
// kept) on a transparent ARGB image; null for a node of no drawing or
// whose subtree has no box.
ThumbnailSurface RenderObjectThumbnail(const CDrawModel& model, const WNodeHandle& node, const ThumbnailLook& look,
                                       int size = 128);

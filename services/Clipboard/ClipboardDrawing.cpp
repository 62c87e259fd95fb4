/*
 * Copies objects into the active layer of a scratch model and serialises that model; the reading
 * side lists the children of the active layer, so both must keep to it.
 */
#include "services/Clipboard/ClipboardDrawing.h"

#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectCopy.h"

bool WriteClipboardDrawing(const CDrawModel& from, const std::vector<WNodeHandle>& objects,
                           std::vector<unsigned char>& bytes) {
    bytes.clear();
    if (objects.empty()) return false;
    CDrawModel clone;
    if (!clone.BeginChanges()) return false;
    const std::vector<WNodeHandle> copies = CopyObjects(from, objects, clone, clone.GetActiveLayer());
    clone.EndChanges();
    // All or nothing: one object left uncopied fails the whole write.
    if (copies.size() != objects.size()) return false;
    return WIOWriteDrawingToBuffer(clone, bytes) == WIO_OK;
}

std::vector<WNodeHandle> ClipboardDrawingObjects(const CDrawModel& drawing) {
    return drawing.GetChildren(drawing.GetActiveLayer());
}

// Object styles that the application registers with the engine: for a
// style category, a name, the callback that brings an object up to date
// after its style of that category changed, and the callback that draws a
// preview of such a style. The engine calls the object callback inside the
// step that changed the style, with a worker that collects the objects the
// update made or removed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Raster/RIPImage.h"
#include "Strings/QvoString.h"
#include "Styles/Style.h"
#include "Win32/GdiTypes.h"

class CDrawlibDoc;
class IDrawDocComponent;
struct RIPSampleImage;
using _RIMAGE = RIPSampleImage;

namespace TransactionWorker {
// The objects a style's update created or deleted, in the order reported.
class WManager {
public:
    void CreateObject(IDrawDocComponent* document, const WNodeHandle& node, bool flag);
    void DeleteObject(IDrawDocComponent* document, const WNodeHandle& node);
    // The relays as callers that may hold no worker make them: nothing for
    // a null worker or node.
    static void CreateObject(WManager* manager, IDrawDocComponent* document, const WNodeHandle& node, int flag);
    static void DeleteObject(WManager* manager, IDrawDocComponent* document, const WNodeHandle& node);
    const std::vector<WNodeHandle>& GetCreated() const noexcept { return m_created; }
    const std::vector<WNodeHandle>& GetDeleted() const noexcept { return m_deleted; }

private:
    std::vector<WNodeHandle> m_created, m_deleted;
};
}  // namespace TransactionWorker

namespace PxaCore {

using ObjectStyleCallback = std::function<void(IDrawDocComponent* document, const Styles::Style* style, WNodeHandle* node,
                                               bool flag, TransactionWorker::WManager* transactions)>;
using StylePreviewCallback =
    std::function<bool(IDrawDocComponent* document, const Styles::Style* style, _RIMAGE* image, RECT* rect)>;

struct ObjectStyleRegistration {
    QvoString name;
    ObjectStyleCallback onObject;
    StylePreviewCallback onPreview;
};

class ApplicationStyleManager {
public:
    static void RegisterObjectStyle(const Styles::PropertyKey& key, const QvoString& name, ObjectStyleCallback onObject,
                                    StylePreviewCallback onPreview);
    static void ClearRegisterObjectStyle(const Styles::PropertyKey& key);
    // A copy of the key's registration; none when nothing is registered.
    static std::optional<ObjectStyleRegistration> Find(const Styles::PropertyKey& key);
};

}  // namespace PxaCore

// ---- the engine's validation of effect results ----
// A bitmap whose effects changed: its drawn result follows its stack (the
// renderer runs it), so validating redraws it. False for a node that is no
// live bitmap.
bool BMPValidateLogicalBitmapPath(const WNodeHandle& node, bool synchronous, bool notify);
// An object other than a bitmap: effects on it are drawn through the bitmap
// of its plug-in effect link group. A group left without effects on its
// control has its bitmaps removed (each reported to `onRemove` before it
// goes); inside the open transaction. False for a node that is not alive.
bool EFCValidateLogicalBitmapPath(const WNodeHandle& node, bool synchronous,
                                  const std::function<void(const WNodeHandle&)>& onRemove,
                                  const std::function<void(const WNodeHandle&)>& onCreate);
// The plug-in effect link group that has the node among its controls (a
// sibling link group of that kind); null when none.
WNodeHandle LNKGetPluginEffectLinkGroup(const WNodeHandle& node);

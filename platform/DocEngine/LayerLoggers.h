// The layer changes as undo steps: a layer's state, a new layer, a renamed
// node, deleted layers. Each is one step that undo gives back exactly; each
// answers false (logging nothing) when its arguments name no fitting node.
#pragma once

#include <cstdint>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/TransactionParameters.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// Longer layer names are cut to this many characters.
inline constexpr int kMaxLayerNameLength = 65;

// The property a layer-state step sets, as the macro recorder writes it.
enum class LayerStateProperty : int {
    Visibility = 1100,
    Printability = 1101,
    Editability = 1102,
    MasterVisibility = 1103,  // of a master layer on the pages
};

// "Layer <n>" ("Master Layer <n>") with the least n no layer of the page has.
QvoString UniqueLayerName(CDrawlibDoc* document, const WNodeHandle& page, bool master);

// The undo-text code that tells the layer-state variants apart (0: none).
int LayerStateUndoCode(LayerStateProperty property);

// Sets the property on (nonzero value) or off. An equal value logs no step
// and answers true. Master visibility applies to master layers only.
bool LogLayerStateTransaction(CDrawlibDoc* document, const WNodeHandle& layer, LayerStateProperty property,
                              int value);

struct LayerCreateRecord {
    WNodeHandle page;
    QvoString name;
    bool visible = true;
    bool printable = true;
    bool editable = true;
    std::uint32_t color = 0;  // 0xRRGGBB, shown in wireframe and in the object manager
};

// A new layer on top of the page; null when the page is none of the document.
WNodeHandle LogLayerCreateTransaction(CDrawlibDoc* document, const LayerCreateRecord& record);
// Puts the layer just above (or below) the target layer, on the target's
// page; false when either is no layer of the document or they are one.
bool LogLayerMoveTransaction(CDrawlibDoc* document, const WNodeHandle& layer, const WNodeHandle& target, bool above);
// Renames a page or layer (the name cut to kMaxLayerNameLength).
bool LogLayerRenameTransaction(CDrawlibDoc* document, const WNodeHandle& node, const QvoString& name);
// Deletes the layers with their objects; false (nothing deleted) when one
// of them is no layer of the document or is the last layer of its page.
bool LogLayerDeleteTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& layers);
// The page's web-text layer, made when it has none; null for no page.
WNodeHandle LogHtmlLayerCreateTransaction(CDrawlibDoc* document, const WNodeHandle& page);

// The layer's colour and name (an empty name keeps it), and whether its
// objects take that colour in wireframe; its states stay as they are. A
// typed step: 0 for a node that is no layer or nothing that changes.
int LogLayerEditTransaction(CDrawlibDoc* document, const CLR_COLORSPEC& color, const QvoString& name, int overrideColor,
                            int masterLayer, const WNodeHandle& layer);
// The engine's performer of the layer-edit kind (EnginePerformers.h).
bool PerformLayerEdit(TRANSACTION& transaction, QvoUtils::Any&& data);

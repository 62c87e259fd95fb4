// The object manager's layer block on the clipboard: a copied layer's own
// properties, which a paste gives the layer it makes for the copied
// objects. Little-endian, 152 + 2n bytes for a colour text of n UTF-16
// units:
//   0    132  the name, at most 65 UTF-16 units and a NUL (66 units)
//   132  1    visible          133  1  printable
//   134  1    editable (not locked)
//   135  1    master layer     136  1  colour override
//   137  3    unused (zero)
//   140  4    n
//   144  4    the master-layer pages (1 all, 2 even, 4 odd)
//   148  2n+2 the display colour as colour text, NUL-terminated
#pragma once

#include <optional>

#include "Clipboard/QvoClip.h"
#include "Colour/ColorSpec.h"
#include "Strings/QvoString.h"

namespace ObjectManager {

struct LayerClipboardBlock {
    QvoString name;
    bool visible = true;
    bool printable = true;
    bool editable = true;
    bool master = false;
    bool colorOverride = false;
    int masterPages = 1;
    // No model: the block carries no colour (the new layer takes the default).
    CLR_COLORSPEC color;
};

inline constexpr std::size_t kLayerBlockFixedSize = 152;
inline constexpr std::size_t kLayerBlockNameUnits = 66;

// The block of a layer; a longer name is cut to 65 units.
QvoClip::Bytes WriteLayerBlock(const LayerClipboardBlock& block);
// The layer of a block, or nothing with the reason in `error`: a size that
// is not 152 + 2n, a name without its NUL in the first 66 units, a colour
// text without its NUL at its end or that is no colour, or pages other
// than 1, 2 and 4.
std::optional<LayerClipboardBlock> ReadLayerBlock(const QvoClip::Bytes& bytes, QvoString& error);

}  // namespace ObjectManager

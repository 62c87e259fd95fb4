/*
 * Makes swatch items and images: an item holds its colour as text from the moment it is made,
 * while an image asks a callback at each draw.
 */
#include "snapping/SwatchItems.h"

#include <cstdint>

#include "Colour/ColorSpec.h"
#include "Win32/Guid.h"
#include "snapping/Previews/PreviewPort.h"
#include "Xml/WXmlDoc.h"

QvoString NewGuidText() { return GuidToString(NewGuid(), false); }

WXmlNode NewSwatchItem(const CLR_COLORSPEC& colour) {
    WXmlNode item = WXmlDoc::FromText(L"<itemData/>").GetRootElement();
    item.SetAttribute(L"guid", NewGuidText());
    // Padding to six digits keeps leading zeros: 0x0066ff becomes "#0066ff".
    item.SetAttribute(L"color", QvoString::Format(L"#%06x", ColorToRgb(colour)));
    return item;
}

namespace {

class SwatchImage : public Framework::IImage {
public:
    explicit SwatchImage(std::function<CLR_COLORSPEC()> colour) : m_colour(std::move(colour)) {}
    void Draw(HDC dc, const RECT& rect) override {
        // Rejected parameters end the draw before the callback is asked for a colour.
        if (!SanitizeDrawParams(dc, rect)) return;
        PreviewPort port(dc, rect, ColorToColorRef(m_colour()));
        port.CopyToTarget();
    }

private:
    std::function<CLR_COLORSPEC()> m_colour;
};

}  // namespace

std::shared_ptr<Framework::IImage> SwatchImageList::CreateImage(const QvoString&) {
    return std::make_shared<SwatchImage>(m_colour);
}

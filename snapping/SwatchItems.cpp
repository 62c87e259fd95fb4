#include "snapping/SwatchItems.h"

#include <cstdint>
#include <random>

#include "Colour/ColorSpec.h"
#include "Win32/Guid.h"
#include "snapping/Previews/PreviewPort.h"
#include "Xml/WXmlDoc.h"

QvoString NewGuidText() {
    static std::mt19937_64 random{std::random_device{}()};
    GUID id{};
    const std::uint64_t high = random(), low = random();
    id.Data1 = static_cast<std::uint32_t>(high >> 32);
    id.Data2 = static_cast<std::uint16_t>(high >> 16);
    id.Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(low >> (8 * i));
    id.Data4[0] = static_cast<std::uint8_t>((id.Data4[0] & 0x3F) | 0x80);
    return GuidToString(id, false);
}

WXmlNode NewSwatchItem(const CLR_COLORSPEC& colour) {
    WXmlNode item = WXmlDoc::FromText(L"<itemData/>").GetRootElement();
    item.SetAttribute(L"guid", NewGuidText());
    item.SetAttribute(L"color", QvoString::Format(L"#%06x", ColorToRgb(colour)));
    return item;
}

namespace {

class SwatchImage : public Framework::IImage {
public:
    explicit SwatchImage(std::function<CLR_COLORSPEC()> colour) : m_colour(std::move(colour)) {}
    void Draw(HDC dc, const RECT& rect) override {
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

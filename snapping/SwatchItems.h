// Items that colour swatch controls draw: each read gives an item with a
// fresh identifier, so that the bound control fetches its swatch again.
#pragma once

#include <functional>

#include "Colour/ColorSpec.h"
#include "Framework/ImageList.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlNode.h"

// A random (version 4) GUID text, without braces.
QvoString NewGuidText();
// An "itemData" element with a new "guid" and the colour as "#rrggbb".
WXmlNode NewSwatchItem(const CLR_COLORSPEC& colour);

// The swatch images of one colour setting: every image draws the colour the
// callback gives when it is drawn, whatever item key it was made for.
class SwatchImageList : public Framework::ImageListBase {
public:
    explicit SwatchImageList(std::function<CLR_COLORSPEC()> colour) : m_colour(std::move(colour)) {}

protected:
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString& key) override;

private:
    std::function<CLR_COLORSPEC()> m_colour;
};

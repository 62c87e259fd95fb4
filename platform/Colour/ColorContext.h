// A colour context: the colour profiles (and rendering intent) that give
// the document's or some objects' colour values their meaning.
#pragma once

#include "Strings/QvoString.h"

struct ColorContext {
    QvoString rgbProfile;
    QvoString cmykProfile;
    QvoString grayProfile;
    int renderingIntent = 0;

    friend bool operator==(const ColorContext& a, const ColorContext& b) {
        return a.rgbProfile == b.rgbProfile && a.cmykProfile == b.cmykProfile && a.grayProfile == b.grayProfile &&
               a.renderingIntent == b.renderingIntent;
    }
    void ClearProfiles() { rgbProfile = cmykProfile = grayProfile = QvoString(); }

    // One line of text, "rgb|cmyk|gray|intent"; a '|' or '\' inside a name
    // is escaped with '\'.
    QvoString Package() const;
    // False (and `context` untouched) for text that is not a packaged context.
    static bool Unpackage(const QvoString& text, ColorContext& context);
};

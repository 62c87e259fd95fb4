// One new-document preset ("destination"): page size, unit, colour mode,
// resolution, colour profiles, rendering intent, preview, scale and pages.
#pragma once

#include <utility>
#include <vector>

#include "Strings/QvoString.h"

struct DocumentPresetRecord {
    // -1 a user preset, 0 the custom entry, 1 the built-in default preset,
    // 2 and above presets shipped in the file with localised names.
    int id = -1;
    QvoString guid;
    QvoString name;
    bool hidden = false;  // a removed shipped preset, kept in the file
    int width = 0;        // internal units (254000 to the inch)
    int height = 0;
    int unit = 0;         // 0: not set
    int colorMode = 2;    // 2 CMYK, 5 RGB
    int dpi = 300;
    QvoString rgbProfile, cmykProfile, grayProfile;  // empty: the default profile
    int renderingIntent = 1;  // 0 perceptual, 1 relative, 2 saturation, 3 absolute colorimetric
    int previewMode = 4;      // 1 wireframe, 3 normal, 4 enhanced, 5 pixels
    double scale = 1.0;
    std::vector<int> preferredPaperTypes;  // most recent first
    int numberOfPages = 1;
    // Attributes of the preset's element this version does not know, written back unchanged.
    std::vector<std::pair<QvoString, QvoString>> otherAttributes;

    friend bool operator==(const DocumentPresetRecord&, const DocumentPresetRecord&) = default;
};

inline constexpr int kColorModeCmyk = 2;
inline constexpr int kColorModeRgb = 5;

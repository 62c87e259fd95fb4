// Default style sheets and the content files they are kept with.
#pragma once

#include "Strings/QvoString.h"

enum class StyleColorModel { RGB, CMYK };

// "Default RGB" or "Default CMYK".
QvoString STY2GetDefaultStyleSheetName(StyleColorModel model);

class ZipContainerSchema {
public:
    // The full path of a content file ("rgb.pxe") of the installation:
    // "Content/<name>" in the installation folder.
    static QvoString GetContentFilename(const QvoString& name);
};

/*
 * Gives the default sheet's name for a colour model and builds content file paths, without
 * checking that they exist.
 */
#include "Styles/StyleSheets.h"

#include "Config/Folders.h"
#include "Utilities/Path.h"

QvoString STY2GetDefaultStyleSheetName(StyleColorModel model) {
    return model == StyleColorModel::CMYK ? L"Default CMYK" : L"Default RGB";
}

QvoString ZipContainerSchema::GetContentFilename(const QvoString& name) {
    return SystemIO::Path::Combine(SystemIO::Path::Combine(INIGetAppDir(), L"Content"), name);
}

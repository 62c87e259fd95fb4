#include "AppFrameWork/DocServices/DocumentMessages.h"

namespace DocumentMessages {

// INTEGRATE: look the key up in the resource library (Framework::Resources)
// once it is available; the English text stays the fallback.
QvoString Get(const Text& text) { return QvoString(text.english); }

QvoString Format(const Text& text, const QvoString& argument) {
    return QvoString::Format(Get(text).c_str(), argument.c_str());
}

}  // namespace DocumentMessages

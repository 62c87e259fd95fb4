#include "AppFrameWork/DocSave/SaveTexts.h"

#include "Resources/Resources.h"

QvoString SaveTexts::Text(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

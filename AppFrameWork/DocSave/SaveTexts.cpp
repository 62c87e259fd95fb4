/*
 * Fetches a resource text and gives back the caller's fallback when it is empty.
 */
#include "AppFrameWork/DocSave/SaveTexts.h"

#include "ResourceLib/Resources.h"

QvoString SaveTexts::Text(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

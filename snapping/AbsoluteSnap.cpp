/*
 * Looks up the tool's two texts by resource key and keeps one shared preferences entry, created on
 * the first Instance call.
 */
#include "snapping/AbsoluteSnap.h"

#include "ResourceLib/Resources.h"

QvoString& CAbsoluteSnap::GetSnapDescription(QvoString& text) {
    text = Framework::Resources::GetString(L"4e26dad6-f90e-4b08-82be-91def22f23f1");
    return text;
}

CAbsoluteSnap::CAbsoluteSnapPrefsInfo& CAbsoluteSnap::CAbsoluteSnapPrefsInfo::Instance() {
    static CAbsoluteSnapPrefsInfo info;
    return info;
}

const QvoString& CAbsoluteSnap::CAbsoluteSnapPrefsInfo::GetDescription() {
    // Formatted again on each call, before the reference to m_caption is handed out.
    FormatCaption(L"de442648-ea6d-4bbe-9bd2-812b4ae83ada", kCommandGuid);
    return m_caption;
}

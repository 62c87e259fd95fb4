/*
 * Puts the path into the text chosen for an error code and shows the result as an error. Codes
 * without a case, 3 and 6 among them, get the write-error text, so a new kind of error needs its
 * own case.
 */
#include "AppFrameWork/OpenImport/FileErrorReport.h"

#include "AppFrameWork/DocServices/UserMessages.h"

QvoString FormatFileErrorMessage(int code, const QvoString& path) {
    const wchar_t* text;
    switch (code) {
    case 1: text = L"The file \"%ls\" could not be opened."; break;
    case 2: text = L"An error occurred while reading the file \"%ls\"."; break;
    case 4: text = L"The disk is full: \"%ls\" could not be written."; break;
    case 5: text = L"The file \"%ls\" is of a kind that cannot be opened."; break;
    case 7: text = L"The file \"%ls\" could not be deleted."; break;
    default: text = L"An error occurred while writing the file \"%ls\"."; break;
    }
    return QvoString::Format(text, path.c_str());
}

void ReportFileError(int code, const QvoString& path) { ShowUserError(FormatFileErrorMessage(code, path)); }

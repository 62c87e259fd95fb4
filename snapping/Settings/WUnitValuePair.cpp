/*
 * Splits a step text at its first blank into number and unit: "1.0 px" gives 1 and "px", while "5"
 * gives 5 with an empty unit.
 */
#include "snapping/Settings/WUnitValuePair.h"

#include "Preferences/Conversion.h"

WUnitValuePair WUnitValuePair::FromText(const QvoString& text) {
    const QvoString trimmed = text.Trimmed();
    const size_t blank = trimmed.Find(L' ');
    const QvoString number = blank == QvoString::npos ? trimmed : trimmed.Left(blank);
    try {
        return {QvoPref::Detail::ParseDouble(number), blank == QvoString::npos ? QvoString() : trimmed.Mid(blank + 1).Trimmed()};
    } catch (const QvoPref::Detail::BadConversion&) {
        return {0, trimmed};
    }
}

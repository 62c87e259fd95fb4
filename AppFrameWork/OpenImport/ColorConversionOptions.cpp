/*
 * Joins the names with ";" between them; an empty list gives an empty string.
 */
#include "AppFrameWork/OpenImport/ColorConversionOptions.h"

QvoString JoinProfileList(const std::vector<QvoString>& profiles) {
    QvoString joined;
    for (size_t i = 0; i < profiles.size(); ++i) {
        if (i) joined += L';';
        joined += profiles[i];
    }
    return joined;
}

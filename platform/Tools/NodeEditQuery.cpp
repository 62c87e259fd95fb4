/*
 * Answers false for every document, null included, without reading it.
 */
#include "Tools/NodeEditQuery.h"

bool CRVIsNodeEditEnabled(const CDrawlibDoc*) { return false; }

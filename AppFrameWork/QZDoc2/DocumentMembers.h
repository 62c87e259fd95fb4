// Small per-document service objects that the document creates with itself.
#pragma once

#include "AppFunctionalCore/TransactionManagerUser/TransactionManagerUser.h"

class CDrawlibDoc;

// The default graphic attributes of new objects.
struct DefaultGraphicAttributes {
    int outlineKind = 0;  // simple outline
    int lensKind = 5;
    int fillGreyLevel = 0;
    int scale = 100;
    double ratioX = 1.0, ratioY = 1.0;
};

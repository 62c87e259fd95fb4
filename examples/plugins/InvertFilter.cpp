// A sample filter plug-in, built beside the program (its "Plugins64"
// folder) so the plug-in example runs as written: it inverts the pixels of
// the whole image in one tile.
#include "FilterPluginParts.h"

using namespace FilterPluginApi;

FX_SECTION("PiPL") const unsigned char kPropertyList[] = {
    0, 0,                     // resource prefix
    FX_U32(0), FX_U32(5),     // version, count
    FX_PROPERTY('k', 'i', 'n', 'd', 4), FX_CODE('8', 'B', 'F', 'M'),
    FX_PROPERTY('n', 'a', 'm', 'e', 7), 6, 'I', 'n', 'v', 'e', 'r', 't', 0,
    FX_PROPERTY('c', 'a', 't', 'g', 8), 7, 'S', 'a', 'm', 'p', 'l', 'e', 's',
    FX_PROPERTY('m', 'o', 'd', 'e', 2), 0x10, 0x00, 0, 0,
    FX_PROPERTY('8', '6', '6', '4', 12), 'P', 'l', 'u', 'g', 'i', 'n', 'M', 'a', 'i', 'n', 0, 0,
};

FX_SECTION("INFOLINE") const char kInfoLine[] = "Inverts the colours";

FX_EXPORT void PluginMain(int16_t selector, FilterRecord* record, intptr_t*, int16_t* result) {
    *result = 0;
    if (!record) return;
    switch (selector) {
        case filterSelectorStart:
            record->inLoPlane = record->outLoPlane = 0;
            record->inHiPlane = record->outHiPlane = int16_t(record->planes - 1);
            record->inRect = record->outRect = record->filterRect;
            break;
        case filterSelectorContinue:
            InvertTile(record);
            record->inRect = record->outRect = Rect16{};
            break;
        default:
            break;
    }
}

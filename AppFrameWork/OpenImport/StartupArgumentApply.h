// One file put into the document of a view at a point, with what comes with
// it (a watermark definition, a component-source text): the per-file step of
// a drop or paste of files, and the whole work of the start-up arguments
// "COMPSOURCE=" and "WATERMARK=".
#pragma once

#include "AppFrameWork/OpenImport/WQZOpenImport.h"

class WQZView;

// The engine's object property that holds a component-source text.
inline constexpr const wchar_t* kComponentSourceProperty = L"40110";
// The object property that holds a watermark definition.
inline constexpr const wchar_t* kWatermarkProperty = L"Watermark";

// 1 when the file was placed, applied, or its failure already reported by
// the import; 0 otherwise (a missing file or folder shows its error). Points
// are in document units.
int ApplyStartupArgumentToDocument(WQZView* view, const DroppedFileRecord& file, double x, double y,
                                   bool oleFallback, bool singleFileDrop);

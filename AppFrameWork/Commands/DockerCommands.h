// The services the dockers' tool code asks the application for.
#pragma once

#include <cstddef>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class IQZDockerCommands {
public:
    virtual ~IQZDockerCommands() = default;
    // Puts the keyboard focus into the object-data docker's field list.
    virtual void FocusObjectDataDocker() = 0;
    // The object whose effect the docker edits: one selected object outside
    // any effect group; of two selected objects, the control of the effect
    // group (contour, extrude, shadow, bevel or plug-in effect) the other
    // one is; of three, the control of an extrude among them. Null otherwise.
    virtual WNodeHandle GetEffectControlObject(CDrawlibDoc* document) = 0;
    // Keeps the links docker's lists in step with a change of the document's
    // symbols: 1 or a count when the change was taken, 0 otherwise.
    virtual int OnSymbolsChanged(CDrawlibDoc* document, int changeCode, const void* subject) = 0;
};

class CDrawDockerCommands final : public IQZDockerCommands {
public:
    void FocusObjectDataDocker() override;
    WNodeHandle GetEffectControlObject(CDrawlibDoc* document) override;
    // The links docker keeps no lists here, so no change is taken: 0.
    int OnSymbolsChanged(CDrawlibDoc*, int, const void*) override { return 0; }
};

// Formats into a buffer of 4096 characters, cut to fit and always ended;
// the number of characters kept (without the end), or -1 (an empty
// buffer) when the format is refused.
inline constexpr size_t kFormatBufferSize = 4096;
int FormatToBuffer4096(wchar_t (&buffer)[kFormatBufferSize], const wchar_t* format, ...);

// The toolbar commands handed to the tool libraries: the property bars
// show positions relative to the object's centre or to the document's
// origin, and give them back as absolute positions (internal units).
#pragma once

#include <cstdint>

class CDrawlibDoc;
class WNodeHandle;

struct ToolbarPosition {
    std::int32_t x = 0, y = 0;
};

class IQZToolbarCommands {
public:
    // Reference points; any other value leaves the out position unwritten.
    enum PositionReference : int { ObjectCenter = 0, DocumentOrigin = 1 };

    virtual ~IQZToolbarCommands() = default;
    // The position minus the reference point. Without an object the
    // selection's box gives the centre; a centre between two units rounds
    // each result half away from zero.
    virtual void ToRelativePosition(CDrawlibDoc* document, const WNodeHandle* object, int reference,
                                    ToolbarPosition position, ToolbarPosition& out) = 0;
    // The position plus the reference point.
    virtual void ToAbsolutePosition(CDrawlibDoc* document, const WNodeHandle* object, int reference,
                                    ToolbarPosition position, ToolbarPosition& out) = 0;
};

class CDrawToolbarCommands final : public IQZToolbarCommands {
public:
    void ToRelativePosition(CDrawlibDoc* document, const WNodeHandle* object, int reference, ToolbarPosition position,
                            ToolbarPosition& out) override {
        Convert(document, object, reference, position, -1, out);
    }
    void ToAbsolutePosition(CDrawlibDoc* document, const WNodeHandle* object, int reference, ToolbarPosition position,
                            ToolbarPosition& out) override {
        Convert(document, object, reference, position, 1, out);
    }

private:
    // sign -1 subtracts the reference point, +1 adds it.
    static void Convert(CDrawlibDoc* document, const WNodeHandle* object, int reference, ToolbarPosition position,
                        int sign, ToolbarPosition& out);
};

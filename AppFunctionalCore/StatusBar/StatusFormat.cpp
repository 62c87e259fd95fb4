/*
 * Formats positions, sizes and angles for the status bar and holds the geometry that the tools
 * share with it. Document values first pass through the user matrix, then through the horizontal
 * or vertical formatter, which adds the document's unit and resolution; FormatUnitValue finally
 * applies the user's decimal places. Tools must fill in StatusTool() before the point and box
 * texts are built, since those read it directly. Rotation and arc angles travel as whole
 * millionths of a degree and become degrees only when formatted.
 */
#include "AppFunctionalCore/StatusBar/StatusFormat.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "DocEngine/CDrawlibApp.h"
#include "Win32/Locale.h"

namespace {

// The pixel resolution without a document: 300 dots per inch.
constexpr double kDefaultResolution = 11811024.0;

// A resolution cut to a whole number the way the engine stores it (low 32 bits).
double WholeResolution(double resolution) {
    // Goes through 64 bits because converting a double straight to a 32-bit type is undefined when
    // it does not fit. The fraction is dropped: 11811023.6 becomes 11811023.
    return static_cast<double>(static_cast<std::uint32_t>(static_cast<std::int64_t>(resolution)));
}

int UnitOf(const WQZDoc* document) { return document ? document->GetDocPrefs().GetUnit() : UNIT_INCHES; }

// Mirrors negative values before flooring, so halves move away from zero on both sides: 2.5 gives
// 3 and -2.5 gives -3, where floor(value + 0.5) alone would give -2.
double RoundHalfAway(double value) { return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5); }

}  // namespace

// The box starts inside out, x1 above x2 and y1 below y2, so it is no usable box until a tool sets
// its corners.
StatusToolGeometry::StatusToolGeometry() : x1(DBL_MAX), y1(-DBL_MAX), x2(-DBL_MAX), y2(DBL_MAX) {}

// One object for the whole program, made on the first call. Whatever is written through the
// reference is what later readouts show.
StatusToolGeometry& StatusTool() {
    static StatusToolGeometry geometry;
    return geometry;
}

int StatusPrecision() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // Without an application object the places come from default-constructed preferences.
    const int places = app ? app->GetAppPrefs().GetDecimalPlaces() : WAppPrefs().GetDecimalPlaces();
    // Zero places has a precision constant of its own and is not passed on as 0.
    return places == 0 ? UNIT_PRECISION_WHOLE : places;
}

QvoString FormatUnitValue(double value, int unit, double resolution) {
    return UNITConvToUnitAndString(value, unit, resolution, StatusPrecision());
}

// Without a document the value is formatted in inches at the default resolution. Use it for x
// values and widths; its vertical twin reads the Y resolution, which may differ.
QvoString FormatHorizontalValue(const WQZDoc* document, double value) {
    const double resolution = document ? document->GetDocPrefs().GetResolutionX() : kDefaultResolution;
    return FormatUnitValue(value, UnitOf(document), WholeResolution(resolution));
}

QvoString FormatVerticalValue(const WQZDoc* document, double value) {
    const double resolution = document ? document->GetDocPrefs().GetResolutionY() : kDefaultResolution;
    return FormatUnitValue(value, UnitOf(document), WholeResolution(resolution));
}

QvoString FormatAngleValue(double degrees) { return FormatUnitValue(degrees, UNIT_DEGREES, kDefaultResolution); }

QvoString StatusUnitName(const WQZDoc* document) { return UNITGetUnitAsString(UnitOf(document), 1); }

QvoString GetListSeparator() {
    // Room for three characters and the terminating zero. A failed call answers 0 and the comma is
    // used instead.
    wchar_t buffer[4] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 4) > 0) return QvoString(buffer);
    return QvoString(L",");
}

// Scales first and then subtracts the ruler origin, so the origin itself is not scaled: with scale
// 2 and origin 100, x = 300 becomes 500. Without a document, coordinates pass unchanged.
MATRIX GetDocumentUserMatrix(const WQZDoc* document) {
    if (!document) return MATRIX::Identity();
    const double s = document->GetDocPrefs().GetDrawingScale();
    const DocumentPoint origin = QZRulers::GetRulerOrigin(document);
    return MATRIX::FromRecord(s, 0, -origin.x, 0, s, -origin.y);
}

QvoString FormatCursorPositionText(const WQZDoc& document, double x, double y) {
    const MATRIX user = GetDocumentUserMatrix(&document);
    // "%-6ls" pads short numbers on the right to six characters, which steadies the text as the
    // pointer moves; longer ones are not cut. The temporary strings live until the whole
    // expression ends, so their c_str() pointers hold during the call.
    return QvoString::Format(L"( %-6ls%ls %-6ls )", FormatHorizontalValue(&document, user.ApplyX(x, y)).c_str(),
                             GetListSeparator().c_str(), FormatVerticalValue(&document, user.ApplyY(x, y)).c_str());
}

QvoString FormatToolPointText(const WQZDoc& document) {
    // Shows the tool's second point; the first one serves as the start of the line readout.
    const StatusToolGeometry& tool = StatusTool();
    const MATRIX user = GetDocumentUserMatrix(&document);
    const double x = user.ApplyX(tool.point2x, tool.point2y), y = user.ApplyY(tool.point2x, tool.point2y);
    return QvoString::Format(L"(%-6ls%ls %-6ls)", FormatHorizontalValue(&document, x).c_str(),
                             GetListSeparator().c_str(), FormatVerticalValue(&document, y).c_str());
}

QvoString FormatToolBoxText(const WQZDoc& document, double scaleX, double scaleY) {
    const StatusToolGeometry& tool = StatusTool();
    const MATRIX user = GetDocumentUserMatrix(&document);
    const double x1 = user.ApplyX(tool.x1, tool.y1), y1 = user.ApplyY(tool.x1, tool.y1);
    const double x2 = user.ApplyX(tool.x2, tool.y2), y2 = user.ApplyY(tool.x2, tool.y2);
    static const QvoString format =
        StatusResource(L"b8712513-fd71-4376-ab8c-f9f83055e20b", L"Width: %s Height: %s Center: (%s%s %s) %s");
    // Sizes lose their sign but the centre keeps it, as it is scaled about the user origin. With
    // corners at 100 and 300 and scaleX -0.5, the width is 100 and the centre -100.
    return ComposeStatusText(format,
                             {FormatHorizontalValue(&document, std::fabs(scaleX * (x2 - x1))),
                              FormatVerticalValue(&document, std::fabs(scaleY * (y1 - y2))),
                              FormatHorizontalValue(&document, ((x1 + x2) * 0.5) * scaleX), GetListSeparator(),
                              FormatVerticalValue(&document, scaleY * ((y1 + y2) * 0.5)), StatusUnitName(&document)});
}

// Brings a negative start angle up by a turn, adds the delta, and takes a turn off a sum above
// 360; exactly 360 stays. From -90 degrees with a delta of 30, it goes 270, then 300, and answers
// 300000000.
int RotationShownAngle(int angleMillionths, int deltaMillionths) {
    double a = angleMillionths / 1000000.0;
    if (a < 0) a += 360;
    a += deltaMillionths / 1000000.0;
    if (a > 360) a -= 360;
    // Rounded because the cast alone would cut a value that falls just short of a whole millionth.
    return static_cast<int>(RoundHalfAway(a * 1000000.0));
}

// Compares with 0 rather than 1 because the remainder of a negative odd number is -1 in C++.
bool IsRotationKind(int kind) { return kind % 2 != 0 || kind == 0; }

QvoString FormatRotationText(int shownMillionths) {
    static const QvoString format = StatusResource(L"5a57a2bc-2186-4966-a199-8487c0774896", L"Rotate: %s degrees");
    return ComposeStatusText(format, {FormatAngleValue(shownMillionths / 1000000.0)});
}

int ArcSweep(int startMillionths, int endMillionths) {
    constexpr long long kFullTurn = 360000000;
    // Equal angles mean the full circle, not an empty arc.
    if (startMillionths == endMillionths) return static_cast<int>(kFullTurn);
    // Widened before subtracting so the difference cannot overflow an int. An arc that passes zero
    // gets a turn added: from 270 to 90 degrees gives -180 + 360 = 180.
    const long long sweep = static_cast<long long>(endMillionths) - startMillionths;
    return static_cast<int>(startMillionths < endMillionths ? sweep : sweep + kFullTurn);
}

QvoString FormatArcText(int startMillionths, int endMillionths, bool roundingOff) {
    static const QvoString format =
        StatusResource(L"86d32069-c273-4473-a184-1a3f8fd2991a", L"Start: %s End: %s Sweep: %s%s");
    static const QvoString rounded = StatusResource(L"8874c769-87ac-4e84-89e2-a50fda387ef9", L"; values rounded");
    return ComposeStatusText(
        format,
        {FormatAngleValue(startMillionths / 1000000.0), FormatAngleValue(endMillionths / 1000000.0),
         FormatAngleValue(ArcSweep(startMillionths, endMillionths) / 1000000.0), roundingOff ? QvoString() : rounded});
}

int StretchKindOfHandle(int handle) {
    // 3 scales both ways, 2 vertically, 1 horizontally; handle 4, for example, gives 1. Other
    // handles answer 0, for which FormatStretchText has no text.
    static constexpr int kKinds[] = {3, 2, 3, 1, 3, 2, 3, 1, 3};
    return handle >= 1 && handle <= 9 ? kKinds[handle - 1] : 0;
}

QvoString FormatStretchText(int handle, double scaleX, double scaleY) {
    static const QvoString mirrored = StatusResource(L"41ed0226-45d9-4dc8-b05a-73d46543ac7d", L"; mirrored");
    static const QvoString both = StatusResource(L"afae7e86-eabf-4978-a598-377e964b22eb", L"Scale: %s%s");
    static const QvoString vertical =
        StatusResource(L"f6c488d8-3ebc-4c4f-a709-42a57bda3a31", L"Stretch vertically: %s%s");
    static const QvoString horizontal =
        StatusResource(L"6770d511-e04c-4096-9596-291e6a1c8695", L"Stretch horizontally: %s%s");
    // The sign is dropped here and told by the mirrored note instead: -1.5 reads "150.0%;
    // mirrored" with the fallback text. One decimal is fixed, whatever the user's decimal places.
    const auto percent = [](double scale) { return QvoString::Format(L"%.1f%%", std::fabs(scale * 100)); };
    switch (StretchKindOfHandle(handle)) {
        // Only the horizontal percentage is shown for both directions, but a negative factor on
        // either axis counts as mirrored.
        case 3: return ComposeStatusText(both, {percent(scaleX), scaleX < 0 || scaleY < 0 ? mirrored : QvoString()});
        case 2: return ComposeStatusText(vertical, {percent(scaleY), scaleY < 0 ? mirrored : QvoString()});
        case 1: return ComposeStatusText(horizontal, {percent(scaleX), scaleX < 0 ? mirrored : QvoString()});
        default: return QvoString();
    }
}

double MoveAngle(double dx, double dy) {
    // Vertical moves are settled without atan2: -90 for a negative dy, 90 for a positive one, and
    // 0 when nothing moved.
    if (dx == 0) return dy < 0 ? -90 : dy > 0 ? 90 : 0;
    double angle = std::atan2(dy, dx) * 180.0 / M_PI;
    if (angle < 0) angle += 360;
    // Nearly horizontal moves to the right read as exactly 0, from either side of the axis: dx =
    // 1000 with dy = -1 gives about 359.94, which becomes 0.
    return std::fabs(angle) < 0.1 || std::fabs(angle) > 359.9 ? 0 : angle;
}

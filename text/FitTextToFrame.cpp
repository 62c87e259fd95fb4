/*
 * Finds by trial layout the largest common factor for a paragraph text's font sizes at which its
 * end still shows in the frame, and applies it to the selection. FitToFrameFactor first brackets
 * that factor by doubling or halving, then bisects, laying out a scaled copy for each trial. The
 * selected texts are changed through ChangeSelectedTextObjects, each with its own factor but all
 * in one step.
 */
#include "text/FitTextToFrame.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "text/FontSizeSteps.h"
#include "text/SelectionTextAttributes.h"

namespace {

constexpr int kBisections = 24;

// Visits the base size as well as each run's, so that they keep their proportions when scaled.
template <class Each>
void ForEachSize(TextContent& content, Each each) {
    each(content.base.size);
    for (TextRun& run : content.runs) each(run.attributes.size);
}

void Scale(TextContent& content, double factor) {
    ForEachSize(content, [factor](double& size) { size = std::clamp(size * factor, kMinFontSize, kMaxFontSize); });
}

// Every character shows in the frame with the sizes scaled by `factor`.
bool Fits(const NodeData& paragraph, double factor) {
    NodeData scaled = paragraph;
    Scale(scaled.geometry.text.edit(), factor);
    const std::unique_ptr<TextLayout> layout = TextLayout::Make(scaled, nullptr);
    // A caret position after the last character exists only if the layout got that far; a layout
    // that could not be made counts as not fitting.
    return layout && layout->CaretAt(scaled.geometry.text->text.length()).has_value();
}

bool Fittable(const NodeData& data) {
    if (data.objectType != OBJ_PARAGRAPH_TEXT || !data.geometry.text.IsSet() || data.geometry.h == 0) return false;
    const TextContent& content = data.geometry.text.get();
    return !content.text.empty() && !content.nextFrame && !content.previousFrame;
}

}  // namespace

std::optional<double> FitToFrameFactor(const NodeData& paragraph) {
    if (!Fittable(paragraph)) return std::nullopt;
    double largest = 0, smallest = kMaxFontSize;
    TextContent content = paragraph.geometry.text.get();
    ForEachSize(content, [&](double& size) {
        largest = std::max(largest, size);
        smallest = std::min(smallest, size);
    });
    if (largest <= 0) return std::nullopt;
    // With sizes 12 and 24 the factor may grow to 3000 / 24 = 125 and shrink to 0.001 / 12, so
    // sizes within the limits reach them without being clamped out of proportion.
    const double maxFactor = kMaxFontSize / largest, minFactor = kMinFontSize / smallest;
    // A factor that fits and one that does not, then halve the gap between them.
    double fits = 1, fails = 1;
    if (Fits(paragraph, 1)) {
        do {
            fits = fails;
            fails = std::min(fails * 2, maxFactor);
        } while (fails > fits && Fits(paragraph, fails));
        if (fails <= fits) return fits;  // the largest size fits
    } else {
        do {
            fails = fits;
            fits = std::max(fits / 2, minFactor);
        } while (fits < fails && !Fits(paragraph, fits));
        if (fits >= fails) return std::nullopt;  // not even the smallest size shows
    }
    // Throughout, `fits` has passed a trial and `fails` has not. If 2 fits and 4 does not, 3 is
    // tried next; returning `fits` means the result itself was laid out successfully.
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (fits + fails) / 2;
        (Fits(paragraph, middle) ? fits : fails) = middle;
    }
    return fits;
}

bool CanFitTextToFrame(CDrawlibDoc& document) {
    if (IsCurrentEditTextFrame(&document)) return false;
    const CDrawModel* model = document.GetDrawModel();
    for (const WNodeHandle& node : SelectedTextObjects(document))
        if (Fittable(*model->GetData(node))) return true;
    return false;
}

bool FitSelectedTextToFrame(CDrawlibDoc& document) {
    if (!CanFitTextToFrame(document)) return false;
    return ChangeSelectedTextObjects(document, TransactionKind::kFitTextToFrame, L"Fit Text To Frame", [](NodeData& data) {
        const std::optional<double> factor = FitToFrameFactor(data);
        // If every trial between 1 and 2 fails, the factor stays exactly 1 and the text is
        // reported as unchanged.
        if (!factor || *factor == 1) return false;
        Scale(data.geometry.text.edit(), *factor);
        return true;
    });
}

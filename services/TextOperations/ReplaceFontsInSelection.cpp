#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/EmbeddedFonts.h"
#include "TextEngine/ReplaceFonts.h"
#include "DocEngine/TransactionParameters.h"
#include "services/TextOperations/TextOperations.h"

namespace {
// The font-replacement question as the writing tools ask it.
constexpr int kReplaceFontsMode = 5;
}  // namespace

int ReplaceFontsInSelection(CDrawlibDoc* document, int flags) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 0;
    // TODO: while text is edited on screen the text editor replaces the
    // fonts of the edited text and marks it dirty.
    if (IsCurrentEditTextFrame(document)) return 0;

    std::vector<EmbeddedFontHandle> fonts;
    for (const WNodeHandle& node : model->GetSelection()) {
        const std::vector<EmbeddedFontHandle> used = GetEmbeddedFontHandles(node);
        fonts.insert(fonts.end(), used.begin(), used.end());
    }
    if (!ReplaceFonts(document, fonts, kReplaceFontsMode).replaced) return 0;
    // Without the interface nothing is opened, so an enclosing transaction
    // is left as it is.
    if (!TRAOffersParameterInterface(kReplaceFontsTransaction, IID_ReplaceFontsFlags)) return 0;
    TRANSACTION* transaction = TRACreateTransaction(document, kReplaceFontsTransaction, L"Replace Fonts");
    if (!transaction) return 0;
    if (!TRAPassParameter(transaction, IID_ReplaceFontsFlags, QvoUtils::Any(flags))) {
        TRACancelTransaction(transaction);
        return 0;
    }
    return TRALogTransaction(transaction) ? 1 : 0;
}

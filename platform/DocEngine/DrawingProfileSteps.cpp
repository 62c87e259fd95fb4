/*
 * Stores a drawing profile (a name, three angles and three scales) as three text properties of the
 * drawing's root node, and reads it back. Logging hands the values to a typed transaction, whose
 * registered performer formats and writes them. Reading is strict: unless all three properties are
 * present and both number lists parse completely, there is no stored profile.
 */
#include "DocEngine/DrawingProfileSteps.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"

namespace {

constexpr const wchar_t* kName = L"DrawingProfileName";
constexpr const wchar_t* kAngles = L"DrawingProfileAngles";
constexpr const wchar_t* kScales = L"DrawingProfileScales";

// Checked before logging and again before storing, because the reader refuses scales that are not
// finite.
bool Finite(const DrawingProfileValues& v) {
    for (double s : v.scales)
        if (!std::isfinite(s)) return false;
    return true;
}

// Three numbers separated by single blanks, nothing else.
template <typename T, typename Parse>
bool ReadThree(const QvoString& text, std::array<T, 3>& out, Parse parse) {
    const wchar_t* at = text.c_str();
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && *at++ != L' ') return false;
        // The number parsers skip leading blanks themselves, so a doubled blank has to be refused
        // here; "1  2 3" fails at the second number.
        if (*at == L' ' || *at == L'\0') return false;
        wchar_t* end = nullptr;
        // The parsers set errno on a range error but do not clear it on success, so an old ERANGE
        // would otherwise reject a good number.
        errno = 0;
        if (!parse(at, &end, out[i]) || end == at || errno == ERANGE) return false;
        at = end;
    }
    return *at == L'\0';
}

bool Store(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<DrawingProfileValues>(&data);
    CDrawModel* model = transaction.manager->GetModel();
    if (!values || !model || !Finite(*values)) return false;
    const WNodeHandle root = model->GetRoot();
    // Names bound to the two arrays inside the payload, not copies of them.
    const auto& [a, s] = std::tie(values->angles, values->scales);
    return model->SetProperty(root, kName, values->name) &&
           model->SetProperty(root, kAngles, QvoString::Format(L"%ld %ld %ld", a[0], a[1], a[2])) &&
           model->SetProperty(root, kScales, QvoString::Format(L"%.17g %.17g %.17g", s[0], s[1], s[2]));
}

}  // namespace

std::optional<DrawingProfileValues> GetStoredDrawingProfile(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? GetStoredDrawingProfile(*model) : std::nullopt;
}

std::optional<DrawingProfileValues> GetStoredDrawingProfile(const CDrawModel& model) {
    const NodeData* root = model.GetData(model.GetRoot());
    if (!root) return std::nullopt;
    const auto& properties = root->properties.get();
    const auto name = properties.find(kName), angles = properties.find(kAngles), scales = properties.find(kScales);
    if (name == properties.end() || angles == properties.end() || scales == properties.end()) return std::nullopt;
    DrawingProfileValues values;
    values.name = name->second;
    const bool read =
        ReadThree(angles->second, values.angles,
                  [](const wchar_t* at, wchar_t** end, long& v) {
                      v = std::wcstol(at, end, 10);
                      // Where long is wider than int, 3000000000 parses without a range error, so
                      // the int limits are tested explicitly.
                      return v >= INT_MIN && v <= INT_MAX;
                  }) &&
        ReadThree(scales->second, values.scales, [](const wchar_t* at, wchar_t** end, double& v) {
            v = std::wcstod(at, end);
            return std::isfinite(v);
        });
    if (!read) return std::nullopt;
    return values;
}

int LogDrawingProfileTransaction(CDrawlibDoc* document, const DrawingProfileValues& values) {
    // Values equal to the stored ones log nothing, which avoids an empty undo step. A document
    // with no readable profile compares unequal, so its first profile goes through.
    if (!document || !Finite(values) || GetStoredDrawingProfile(document) == values) return 0;
    return LogTypedTransaction(document, TransactionKind::kDrawingProfile, 0, TransactionIid::kDrawingProfile, values, 1)
               ? 1
               : 0;
}

void AddDrawingProfilePerformers(const PerformerSink& add) {
    // Uses the same kind and identifier as the logging call, which ties those transactions to this
    // performer.
    add(TransactionKind::kDrawingProfile, TransactionIid::kDrawingProfile, Store);
}

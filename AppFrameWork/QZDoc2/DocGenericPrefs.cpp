/*
 * Gives a document its own preference store, filled on first use by trying each registered
 * preference against five value types. Later calls return the same store, so values set in it
 * persist with the document.
 */
#include "AppFrameWork/QZDoc2/DocGenericPrefs.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Preferences/PrefObject.h"

namespace {

// Copies the object's current value as the entry's value, when its type is T.
template <typename T>
bool CopyAs(QvoPref::IAppPrefObject& object, QvoPref::GenericPrefs& store) {
    if (!object.GetValueType().IsSameType(runtime_type<T>::Instance())) return false;
    // Kept in a local because the pointer from any_cast points into it.
    const QvoUtils::Any getter = object.GetGetter();
    const auto* get = QvoUtils::any_cast<QvoUtils::Delegate<T()>>(&getter);
    if (!get) return false;
    QvoPref::CPrefStore::Add<T>(store, object.GetKey(), (*get)(), object.GetFlags(), nullptr);
    return true;
}

}  // namespace

void FillDocumentPrefStore(QvoPref::GenericPrefs& store) {
    // The || chain stops at the first type that matches, so a preference is added once; one of any
    // other type is left out.
    for (QvoPref::IAppPrefObject* object : CDocPrefManager::GetInstance().GetObjects())
        if (object) CopyAs<long>(*object, store) || CopyAs<bool>(*object, store) || CopyAs<int>(*object, store) ||
                        CopyAs<double>(*object, store) || CopyAs<QvoString>(*object, store);
}

QvoPref::GenericPrefs& WQZDoc::GetGenericPrefs() {
    if (!m_genericPrefs) {
        m_genericPrefs = std::make_unique<QvoPref::GenericPrefs>();
        FillDocumentPrefStore(*m_genericPrefs);
    }
    return *m_genericPrefs;
}

QvoPref::GenericPrefs& DocumentPrefStore(CDrawlibDoc* document) {
    if (auto* own = dynamic_cast<WQZDoc*>(document)) return own->GetGenericPrefs();
    return CDocPrefManager::GetInstance().GetStore();
}

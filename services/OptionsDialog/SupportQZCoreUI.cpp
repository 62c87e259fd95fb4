#include "services/OptionsDialog/SupportQZCoreUI.h"

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"

namespace {
WQZDoc* ProgramDocument(IDrawDocComponent* document) {
    return document ? dynamic_cast<WQZDoc*>(document->GetDrawlibDoc()) : nullptr;
}
}  // namespace

void SupportQZCoreUI::GetSaveOldSettings(Settings::SaveOldVersionRecord& record) {
    const QZCoreUI::SaveOldSettings settings = QZPrefs::SavingAsOldFormatOptions.GetValue();
    record.options = settings.options;
    record.dontAskAgain = settings.dontAskAgain;
}

void SupportQZCoreUI::SetSaveOldSettings(const Settings::SaveOldVersionRecord& record) {
    QZPrefs::SavingAsOldFormatOptions.SetValue(QZCoreUI::SaveOldSettings{record.options, record.dontAskAgain});
}

void SupportQZCoreUI::ApplyPageSettings(IDrawDocComponent* document, const WPageInfo& changed,
                                        const WPageInfo& current, int extra1, int extra2) {
    if (WQZDoc* doc = ProgramDocument(document)) WQZDoc::SetPageInfo(doc, changed, current, extra1, extra2);
}

void SupportQZCoreUI::FillPageInfo(IDrawDocComponent* document, WPageInfo& info) {
    WQZDoc::GetPageInfo(ProgramDocument(document), info);
}

// The data source of the manual bitmap-inflation dialog: the new canvas size
// of the selected bitmap in pixels or percent, the four fields following
// each other (with the ratio kept, a width gives the height and back).
// Sizes are whole numbers published as doubles; a bitmap without pixels
// proposes nothing.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

class WManualBMPInflationDS : public DataSource<WManualBMPInflationDS> {
public:
    static constexpr double kMaxImageSide = 30000.0;
    // A size proposed from the other side's is capped here; one entered is not.
    static constexpr int kMaxProposedSide = 32762;
    enum Field { kNone = 0, kWidthPixels = 1, kHeightPixels = 2, kWidthPercent = 3, kHeightPercent = 4 };

    WManualBMPInflationDS();
    // Null when it cannot be made.
    static WManualBMPInflationDS* Create(IDataSourceProvider* provider);

    // The bitmap the dialog opens on: its size and the targets start equal.
    void SetBitmapSize(int width, int height);
    bool IsSizeChanged() const noexcept { return m_sizeChanged; }
    int GetTargetWidth() const noexcept { return m_targetWidth; }
    int GetTargetHeight() const noexcept { return m_targetHeight; }
    int GetBitmapWidth() const noexcept { return m_bitmapWidth; }
    int GetBitmapHeight() const noexcept { return m_bitmapHeight; }

    QvoString GetPixelWidthString();
    QvoString GetPixelHeightString();
    double GetMaxImageSide() { return kMaxImageSide; }
    double GetMaxWidthPercent();
    double GetMaxHeightPercent();
    double GetOriginalPixelWidth() { return m_bitmapWidth; }
    double GetOriginalPixelHeight() { return m_bitmapHeight; }
    int GetMaintainRatio() { return m_maintainRatio; }
    void SetMaintainRatio(int value);
    double GetWidthPercent() { return m_widthPercent; }
    void SetWidthPercent(double value);
    double GetHeightPercent() { return m_heightPercent; }
    void SetHeightPercent(double value);
    double GetWidthPixels() { return m_targetWidth; }
    void SetWidthPixels(double value);
    double GetHeightPixels() { return m_targetHeight; }
    void SetHeightPixels(double value);
    void OnOk();
    void OnHelp();

private:
    struct Proposal {
        int targetHeight, targetWidth, heightPercent, widthPercent;
    };
    void BuildTable();
    bool HasSize() const noexcept { return m_bitmapWidth > 0 && m_bitmapHeight > 0; }
    Proposal Current() const { return {m_targetHeight, m_targetWidth, m_heightPercent, m_widthPercent}; }
    Proposal FromWidthPixels(int w) const;
    Proposal FromHeightPixels(int h) const;
    Proposal FromWidthPercent(int p) const;
    Proposal FromHeightPercent(int p) const;
    void Apply(const Proposal& proposal);

    int m_maintainRatio = 1;
    int m_lastEdited = kNone;
    int m_bitmapWidth = 0, m_bitmapHeight = 0;
    int m_targetHeight = 0, m_targetWidth = 0;
    int m_heightPercent = 100, m_widthPercent = 100;
    bool m_sizeChanged = false;
};

class IDataContext;
class WQZDoc;

// Asks the new canvas size of the first selected bitmap and grows it by half
// the growth on each side as one undo step. Answers whether it was logged.
bool RunManualBitmapInflation(WQZDoc& document, IDataContext* documentContext);

inline constexpr const wchar_t* kManualBitmapInflationDialog = L"{fe28e2ca-9578-7ca0-4b22-9cdf03e33036}";

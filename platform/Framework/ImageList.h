// Images that image controls draw, and the lists that make them by key on
// first request and keep them.
#pragma once

#include <map>
#include <memory>

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

namespace Framework {

class IImage {
public:
    virtual ~IImage() = default;
    // Draws the image scaled into the rectangle of the device context.
    virtual void Draw(HDC dc, const RECT& rect) = 0;
    // Whether the parameters can be drawn with: a device context and a
    // rectangle of positive width and height.
    static bool SanitizeDrawParams(HDC dc, const RECT& rect) {
        return dc && rect.right > rect.left && rect.bottom > rect.top;
    }
};

// An image whose content follows the rectangle it is drawn into.
class FlexibleImage : public IImage {};

class ImageListBase {
public:
    virtual ~ImageListBase() = default;
    // The image of the key, made on a miss; null when none can be made.
    std::shared_ptr<IImage> GetImage(const QvoString& key) {
        if (auto found = m_images.find(key); found != m_images.end()) return found->second;
        std::shared_ptr<IImage> made = CreateImage(key);
        if (made) m_images[key] = made;
        return made;
    }
    // The image already made for the key, or null.
    std::shared_ptr<IImage> FindImage(const QvoString& key) const {
        const auto found = m_images.find(key);
        return found == m_images.end() ? nullptr : found->second;
    }
    size_t GetCount() const noexcept { return m_images.size(); }
    // Puts the image under the key (replacing the one there), or takes it out.
    void AddImage(const QvoString& key, std::shared_ptr<IImage> image) { m_images[key] = std::move(image); }
    bool RemoveImage(const QvoString& key) { return m_images.erase(key) > 0; }

protected:
    virtual std::shared_ptr<IImage> CreateImage(const QvoString& key) = 0;

private:
    std::map<QvoString, std::shared_ptr<IImage>> m_images;
};

// How data sources hand an image list to controls: a counted reference.
using ImageList = std::shared_ptr<ImageListBase>;

}  // namespace Framework

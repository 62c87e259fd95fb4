/*
 * Turns colour values of many models into display RGB, and RGB pixels from one profile to another,
 * through Little CMS. ProfileFor resolves a name to a profile, first in the profile folder and
 * then among built-in defaults. A Transforms object holds one transform per source kind;
 * converters of equal contexts can share it through a locked cache keyed by the packaged context.
 * ToDisplayRgb searches the converter's own small memory and calls Convert on a miss, and
 * ToDisplayColor repacks its result. Where a transform could not be made, the formula of
 * ColorToRgb answers.
 */
#include "Colour/ColorConverter.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "Colour/ColorProfiles.h"

const ColorContext& GetActiveColorContext() {
    // Built once, on the first call. The CMYK and grey names stay empty, which ProfileFor resolves
    // to the built-in defaults.
    static const ColorContext context = [] {
        ColorContext c;
        c.rgbProfile = ColorSystem::GetDefaultProfileName(ColorSystem::ProfileKind::Rgb);
        return c;
    }();
    return context;
}

namespace {

using ProfilePtr = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using ColorSystem::ProfileKind;

ProfilePtr Own(cmsHPROFILE profile) { return ProfilePtr(profile, &cmsCloseProfile); }

cmsColorSpaceSignature SpaceOf(ProfileKind kind) {
    switch (kind) {
    case ProfileKind::Rgb: return cmsSigRgbData;
    case ProfileKind::Cmyk: return cmsSigCmykData;
    default: return cmsSigGrayData;
    }
}

// An ICC file of the profile folder whose description or file name is the
// name, and whose colour space is the kind's.
ProfilePtr ProfileFromFolder(const QvoString& name, ProfileKind kind) {
    std::error_code error;
    const std::filesystem::path folder(ColorSystem::GetProfileFolder().ToUtf8());
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const QvoString path = QvoString::FromUtf8(entry.path().string());
        // The file name is compared first, so a description is read only from files whose name
        // differs.
        if (QvoString::FromUtf8(entry.path().filename().string()) != name &&
            ColorSystem::ReadProfileDescription(path) != name)
            continue;
        ProfilePtr profile = Own(cmsOpenProfileFromFile(path.ToUtf8().c_str(), "r"));
        // A match of the wrong colour space does not end the search; a later file may carry the
        // same description.
        if (profile && cmsGetColorSpace(profile.get()) == SpaceOf(kind)) return profile;
    }
    return Own(nullptr);
}

// CMYK (0-1 each) to Lab through the plain formula's sRGB.
int SampleCmykToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) {
    auto* toLab = static_cast<cmsHTRANSFORM>(cargo);
    CLR_COLORSPEC clr;
    clr.model = CLR_MODEL_CMYK;
    // Scales 16 bits to whole percent with rounding: 65535 gives 100 and 32768 gives 50.
    for (int i = 0; i < 4; ++i) clr.components[i] = int(in[i] * 100.0 / 65535.0 + 0.5);
    const std::uint32_t rgb = ColorToRgb(clr);
    const cmsUInt8Number pixel[3] = {cmsUInt8Number(rgb >> 16), cmsUInt8Number(rgb >> 8), cmsUInt8Number(rgb)};
    cmsCIELab lab;
    cmsDoTransform(toLab, pixel, &lab, 1);
    // The table stores 16-bit values, so the floating-point Lab is encoded to the ICC version 4
    // range.
    cmsFloat2LabEncoded(out, &lab);
    return 1;
}

// The built-in CMYK default: the plain CMYK formula as a device-to-Lab table.
ProfilePtr BuiltInCmyk() {
    ProfilePtr srgb = Own(cmsCreate_sRGBProfile());
    ProfilePtr lab = Own(cmsCreateLab4Profile(nullptr));
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL, INTENT_PERCEPTUAL,
                                             cmsFLAGS_NOCACHE);
    if (!toLab) return Own(nullptr);
    ProfilePtr profile = Own(cmsCreateProfilePlaceholder(nullptr));
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    // Nine grid points on each of four inks make 6561 nodes with three Lab values each; Little CMS
    // interpolates between them.
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
    // The sampler calls SampleCmykToLab for every node and hands it toLab as cargo, so the
    // transform must live until this returns.
    bool made = profile && pipeline && table && cmsStageSampleCLut16bit(table, SampleCmykToLab, toLab, 0);
    if (made) {
        cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, table);
        // The pipeline owns the stage once it is inserted; clearing the pointer prevents a second
        // free below.
        table = nullptr;
        cmsSetProfileVersion(profile.get(), 4.3);
        cmsSetDeviceClass(profile.get(), cmsSigOutputClass);
        cmsSetColorSpace(profile.get(), cmsSigCmykData);
        cmsSetPCS(profile.get(), cmsSigLabData);
        // Writing a tag stores a copy, which is why the pipeline can be freed afterwards on
        // success as well as on failure.
        made = cmsWriteTag(profile.get(), cmsSigAToB0Tag, pipeline) &&
               cmsWriteTag(profile.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ());
    }
    if (table) cmsStageFree(table);
    if (pipeline) cmsPipelineFree(pipeline);
    cmsDeleteTransform(toLab);
    return made ? std::move(profile) : Own(nullptr);
}

// The built-in grey default: levels (0 black, 255 white) with sRGB's tone curve.
ProfilePtr BuiltInGrey() {
    // Parametric type 4 is a straight line below the last parameter and a power curve from there
    // on: Y = X / 12.92, then Y = ((X + 0.055) / 1.055) ^ 2.4.
    const cmsFloat64Number parameters[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    ProfilePtr profile = Own(curve ? cmsCreateGrayProfile(cmsD50_xyY(), curve) : nullptr);
    // The profile keeps its own copy of the curve.
    if (curve) cmsFreeToneCurve(curve);
    return profile;
}

ProfilePtr ProfileFor(const QvoString& name, ProfileKind kind) {
    // An empty or default name skips the folder search; a name that is not found there falls
    // through to the built-in profile of its kind.
    if (!name.IsEmpty() && name != ColorSystem::GetDefaultProfileName(kind))
        if (ProfilePtr profile = ProfileFromFolder(name, kind)) return profile;
    switch (kind) {
    case ProfileKind::Rgb: return Own(cmsCreate_sRGBProfile());
    case ProfileKind::Cmyk: return BuiltInCmyk();
    default: return BuiltInGrey();
    }
}

}  // namespace

bool ConvertRgbPixels(const ColorContext& from, const ColorContext& to, std::uint32_t* pixels, size_t count) {
    // A name no profile of the folder answers to stands for the built-in default.
    const auto builtIn = [](const QvoString& name) {
        return name.IsEmpty() || name == ColorSystem::GetDefaultProfileName(ProfileKind::Rgb) ||
               !ProfileFromFolder(name, ProfileKind::Rgb);
    };
    // Equal names are tested first because builtIn may have to walk the profile folder. True here
    // means that the pixels are already right and stay untouched.
    if (count == 0 || from.rgbProfile == to.rgbProfile || (builtIn(from.rgbProfile) && builtIn(to.rgbProfile)))
        return true;
    const ProfilePtr source = ProfileFor(from.rgbProfile, ProfileKind::Rgb);
    const ProfilePtr target = ProfileFor(to.rgbProfile, ProfileKind::Rgb);
    if (!source || !target) return false;
    // Clamped to the four ICC intents, 0 to 3; the source context's intent decides, and the
    // target's is ignored.
    const cmsUInt32Number intent = cmsUInt32Number(std::clamp(from.renderingIntent, 0, 3));
    // The pixels' bytes in memory are B, G, R, A; alpha is copied through.
    cmsHTRANSFORM transform = cmsCreateTransform(source.get(), TYPE_BGRA_8, target.get(), TYPE_BGRA_8, intent,
                                                 cmsFLAGS_NOCACHE | cmsFLAGS_COPY_ALPHA);
    if (!transform) return false;
    // The byte order B, G, R, A holds for 0xAARRGGBB values only on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    // Input and output are the same buffer, which works because both formats take four bytes a
    // pixel.
    cmsDoTransform(transform, pixels, pixels, cmsUInt32Number(count));
    cmsDeleteTransform(transform);
    return true;
}

// One transform from each kind of source onto the display. Made without
// lcms2's one-pixel cache, so that threads may share them.
struct ColorConverter::Transforms {
    cmsHTRANSFORM rgb = nullptr, cmyk = nullptr, grey = nullptr, lab = nullptr;

    explicit Transforms(const ColorContext& context) {
        const ProfilePtr display = Own(cmsCreate_sRGBProfile());
        const cmsUInt32Number intent = cmsUInt32Number(std::clamp(context.renderingIntent, 0, 3));
        // A missing source profile leaves a null transform, which Convert answers with the plain
        // formula. The profiles may close after this, as a finished transform no longer needs
        // them.
        auto make = [&](const ProfilePtr& source, cmsUInt32Number format) {
            return source ? cmsCreateTransform(source.get(), format, display.get(), TYPE_RGB_8, intent, cmsFLAGS_NOCACHE)
                          : nullptr;
        };
        rgb = make(ProfileFor(context.rgbProfile, ProfileKind::Rgb), TYPE_RGB_8);
        cmyk = make(ProfileFor(context.cmykProfile, ProfileKind::Cmyk), TYPE_CMYK_DBL);
        grey = make(ProfileFor(context.grayProfile, ProfileKind::Gray), TYPE_GRAY_8);
        lab = make(Own(cmsCreateLab4Profile(nullptr)), TYPE_Lab_DBL);
    }
    ~Transforms() {
        // Any of the four may be null when its transform could not be made.
        for (cmsHTRANSFORM t : {rgb, cmyk, grey, lab})
            if (t) cmsDeleteTransform(t);
    }
    Transforms(const Transforms&) = delete;
    Transforms& operator=(const Transforms&) = delete;
};

namespace {

std::shared_ptr<const ColorConverter::Transforms> TransformsFor(const ColorContext& context) {
    static std::mutex lock;
    static std::map<std::wstring, std::shared_ptr<const ColorConverter::Transforms>> made;
    // The packaged text escapes separators, so two different contexts cannot run together into one
    // key.
    const std::wstring key = context.Package().wstr();
    // Held while a missing entry is built too, so threads asking for the same context do not build
    // it twice.
    std::lock_guard<std::mutex> hold(lock);
    if (auto found = made.find(key); found != made.end()) return found->second;
    // Clearing drops only the cache's references; converters still holding a set keep it alive
    // through their shared pointers.
    if (made.size() >= 16) made.clear();  // a few contexts are in use at a time
    return made[key] = std::make_shared<const ColorConverter::Transforms>(context);
}

std::uint32_t Packed(const cmsUInt8Number rgb[3]) { return (std::uint32_t(rgb[0]) << 16) | (rgb[1] << 8) | rgb[2]; }

}  // namespace

ColorConverter::ColorConverter(const ColorContext& context) : m_context(context), m_transforms(TransformsFor(context)) {}
ColorConverter::~ColorConverter() = default;
ColorConverter::ColorConverter(const ColorConverter&) = default;
ColorConverter& ColorConverter::operator=(const ColorConverter&) = default;

std::optional<std::uint32_t> ColorConverter::ToDisplayRgb(const CLR_COLORSPEC& clr) const {
    if (clr.model == CLR_MODEL_NONE) return std::nullopt;
    // Compares model and components alike, since the same numbers mean different colours in
    // different models.
    for (const Remembered& r : m_remembered)
        if (r.model == clr.model && r.components == clr.components) return r.rgb;
    // The slots form a ring: when all are filled, the next result overwrites the oldest. This
    // writes to the converter without a lock, so threads should each use their own copy; copies
    // still share the transforms.
    Remembered& slot = m_remembered[m_nextSlot++ % m_remembered.size()];
    // An empty result is remembered too, so an unsupported model is not tried again while its slot
    // lasts.
    slot = {clr.model, clr.components, Convert(clr)};
    return slot.rgb;
}

std::optional<std::uint32_t> ColorConverter::Convert(const CLR_COLORSPEC& clr) const {
    const auto& c = clr.components;
    cmsUInt8Number out[3] = {};
    auto run = [&](cmsHTRANSFORM transform, const void* in) -> std::optional<std::uint32_t> {
        // The formula takes the original colour value, not the prepared input, so it serves every
        // model that reaches this point.
        if (!transform) return ColorToRgb(clr);
        cmsDoTransform(transform, in, out, 1);
        return Packed(out);
    };
    auto cmyk = [&](double cyan, double magenta, double yellow, double black) {  // percent
        // The double CMYK format expects ink in percent, 0 to 100, and values outside would leave
        // the profile's range.
        const double ink[4] = {std::clamp(cyan, 0.0, 100.0), std::clamp(magenta, 0.0, 100.0),
                               std::clamp(yellow, 0.0, 100.0), std::clamp(black, 0.0, 100.0)};
        return run(m_transforms->cmyk, ink);
    };
    switch (clr.model) {
    case CLR_MODEL_RGB:
    case CLR_MODEL_CMY:
    case CLR_MODEL_HSB:
    case CLR_MODEL_HLS:
    case CLR_MODEL_YIQ: {
        // Models of the RGB space: their device RGB by formula, then the profile.
        const std::uint32_t rgb = ColorToRgb(clr);
        const cmsUInt8Number in[3] = {cmsUInt8Number(rgb >> 16), cmsUInt8Number(rgb >> 8), cmsUInt8Number(rgb)};
        return run(m_transforms->rgb, in);
    }
    case CLR_MODEL_GREY: {
        // Clamped before narrowing: 256 would otherwise wrap to 0 and turn white into black.
        const cmsUInt8Number level = cmsUInt8Number(std::clamp(c[0], 0, 255));
        return run(m_transforms->grey, &level);
    }
    case CLR_MODEL_CMYK: return cmyk(c[0], c[1], c[2], c[3]);
    // Brings 0-255 to percent: 255 / 2.55 is 100.
    case CLR_MODEL_CMYK255: return cmyk(c[0] / 2.55, c[1] / 2.55, c[2] / 2.55, c[3] / 2.55);
    case CLR_MODEL_REGISTRATION: return cmyk(100, 100, 100, 100);
    case CLR_MODEL_SPOT:
    case CLR_MODEL_PALETTE: {
        // The first component is the tint in percent, and the next four are the full-strength CMYK
        // inks it scales. A tint of 50 with a cyan of 80 prints 40 percent cyan.
        const double tint = std::clamp(c[0], 0, 100) / 100.0;
        return cmyk(tint * c[1], tint * c[2], tint * c[3], tint * c[4]);
    }
    case CLR_MODEL_LAB: {
        // Clamped to the range of 8-bit Lab, with L from 0 to 100 and a and b from -128 to 127.
        const cmsCIELab lab{std::clamp(double(c[0]), 0.0, 100.0), std::clamp(double(c[1]), -128.0, 127.0),
                            std::clamp(double(c[2]), -128.0, 127.0)};
        return run(m_transforms->lab, &lab);
    }
    default:
        return std::nullopt;
    }
}

std::optional<COLORREF> ColorConverter::ToDisplayColor(const CLR_COLORSPEC& clr) const {
    const auto rgb = ToDisplayRgb(clr);
    if (!rgb) return std::nullopt;
    // COLORREF keeps red in the lowest byte, so the channels are reordered: 0xFF8000 becomes
    // 0x000080FF.
    return RGB(BYTE(*rgb >> 16), BYTE(*rgb >> 8), BYTE(*rgb));
}

#include "Utilities/QvoLocale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string>

namespace QvoLocale {

namespace {

// The locale name that decides LC_MEASUREMENT, as the C library resolves it.
std::string MeasurementLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return std::string();
}

}  // namespace

QvoString GetCurrentCountryISOCode() {
    const std::string name = MeasurementLocaleName();
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return QvoString();
    const size_t end = name.find_first_of(".@", underscore + 1);
    return QvoString::FromUtf8(name.substr(underscore + 1, end == std::string::npos ? end : end - underscore - 1));
}

bool UserMeasuresImperial() {
    locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return false;
    // glibc: 1 metric, 2 the US system.
    const char* measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    const bool imperial = measurement && measurement[0] == 2;
    freelocale(locale);
    return imperial;
}

}  // namespace QvoLocale

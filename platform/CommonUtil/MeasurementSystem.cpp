/*
 * Takes the first locale variable that is set and not empty, and judges it by the two characters
 * after its underscore.
 */
#include "CommonUtil/MeasurementSystem.h"

#include <cstdlib>
#include <string>

bool IsRunningMetricSystem() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // language[_TERRITORY][.codeset][@modifier]
    const size_t underscore = locale.find('_');
    // "C" has no underscore and ends here; "de_DE.UTF-8" goes on with "DE" and is metric.
    if (underscore == std::string::npos) return false;
    const std::string territory = locale.substr(underscore + 1, 2);
    return territory.size() == 2 && territory != "US" && territory != "LR" && territory != "MM";
}

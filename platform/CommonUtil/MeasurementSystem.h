// Whether the user measures in metric units: by the territory of the
// measurement locale (LC_ALL, LC_MEASUREMENT, LANG in that order); the
// United States, Liberia and Myanmar, and the "C" locale, measure in inches.
#pragma once

bool IsRunningMetricSystem();

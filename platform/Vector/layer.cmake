target_link_libraries(${target} PUBLIC qz_DocEngine)
# Outlines are traced by potrace (packaged without a pkg-config file).
find_path(QZ_POTRACE_INCLUDE potracelib.h REQUIRED)
find_library(QZ_POTRACE_LIBRARY potrace REQUIRED)
target_include_directories(${target} PRIVATE ${QZ_POTRACE_INCLUDE})
target_link_libraries(${target} PRIVATE ${QZ_POTRACE_LIBRARY})

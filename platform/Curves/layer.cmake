target_link_libraries(${target} PUBLIC qz_Math)
# Boolean operations on paths come from lib2geom's intersection graph.
pkg_check_modules(QZ_2GEOM REQUIRED IMPORTED_TARGET 2geom)
target_link_libraries(${target} PRIVATE PkgConfig::QZ_2GEOM)
# Stroke regions come from Clipper's polygon offsets.
pkg_check_modules(QZ_POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
target_link_libraries(${target} PRIVATE PkgConfig::QZ_POLYCLIPPING)

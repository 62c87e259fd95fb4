# Colour profiles are read and checked with Little CMS.
pkg_check_modules(QZ_LCMS2 REQUIRED IMPORTED_TARGET lcms2)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_LCMS2 qz_Strings qz_Utilities qz_Win32)

# Compound files (structured storage) are read and written through libgsf.
pkg_check_modules(QZ_GSF REQUIRED IMPORTED_TARGET libgsf-1)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_GSF qz_Strings qz_Utilities qz_Win32)

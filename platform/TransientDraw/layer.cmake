# Feedback is drawn on the view's window pixels through cairo.
pkg_check_modules(QZ_TD_CAIRO REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_TD_CAIRO qz_Math qz_Raster qz_Skia qz_Strings qz_Utilities qz_Win32)

# The native file container is a zip archive (libzip, through pkg-config:
# the packaged CMake file asks for the command-line tools too).
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(${target} PUBLIC PkgConfig::LIBZIP qz_Raster)
target_link_libraries(${target} PUBLIC qz_Curves)
# The renderer draws through cairo, text through pango (fonts from fontconfig).
pkg_check_modules(QZ_RENDER_LIBS REQUIRED IMPORTED_TARGET pangocairo cairo fontconfig)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_RENDER_LIBS qz_Colour)

target_link_libraries(${target} PUBLIC qz_Colour qz_CommonUtil qz_Curves qz_DocUtil qz_Graphics qz_Math qz_Preferences
                      qz_Raster qz_Strings qz_Styles qz_TransientDraw qz_Utilities qz_Win32)
# Drawings kept in compound-file storages.
target_link_libraries(${target} PUBLIC qz_Ole)
# The native file container is a zip archive (libzip, through pkg-config:
# the packaged CMake file asks for the command-line tools too).
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(${target} PUBLIC PkgConfig::LIBZIP)
# The renderer draws through cairo, text through pango (fonts from fontconfig).
pkg_check_modules(QZ_RENDER_LIBS REQUIRED IMPORTED_TARGET pangocairo cairo fontconfig)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_RENDER_LIBS)
# Enhanced metafiles for the clipboard are written and read with libuemf
# (packaged without a pkg-config file).
find_path(QZ_UEMF_INCLUDE uemf.h REQUIRED)
find_library(QZ_UEMF_LIBRARY uemf REQUIRED)
target_include_directories(${target} PUBLIC ${QZ_UEMF_INCLUDE})
target_link_libraries(${target} PUBLIC ${QZ_UEMF_LIBRARY})

# Bitmap filters: libpng and libjpeg for PNG and JPEG, cairo for PDF pages.
pkg_check_modules(QZ_FILTER_LIBS REQUIRED IMPORTED_TARGET libpng cairo)
find_package(JPEG REQUIRED)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_FILTER_LIBS JPEG::JPEG
  qz_DocEngine qz_Math qz_Strings qz_Tools qz_Utilities qz_Win32)

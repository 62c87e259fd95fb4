# The device contexts (Gdi*) draw through cairo and lay text out with pango.
pkg_check_modules(QZ_PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_PANGOCAIRO qz_Math qz_Strings qz_Utilities)

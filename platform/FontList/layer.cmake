# Typeface styles come from fontconfig, the typeface numbers from the engine.
pkg_check_modules(QZ_FONTLIST_FC REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_FONTLIST_FC qz_Binding qz_DocEngine qz_Preferences qz_Strings qz_Utilities)

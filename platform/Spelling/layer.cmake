# Spelling over hunspell, synonyms over mythes.
pkg_check_modules(QZ_HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(QZ_MYTHES REQUIRED IMPORTED_TARGET mythes)
target_link_libraries(${target} PRIVATE PkgConfig::QZ_HUNSPELL PkgConfig::QZ_MYTHES)

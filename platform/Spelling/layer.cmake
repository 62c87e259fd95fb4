# Spelling over hunspell, synonyms over mythes, grammar over link-grammar.
pkg_check_modules(QZ_HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(QZ_MYTHES REQUIRED IMPORTED_TARGET mythes)
pkg_check_modules(QZ_LINKGRAMMAR REQUIRED IMPORTED_TARGET link-grammar)
target_link_libraries(${target} PRIVATE PkgConfig::QZ_HUNSPELL PkgConfig::QZ_MYTHES PkgConfig::QZ_LINKGRAMMAR)

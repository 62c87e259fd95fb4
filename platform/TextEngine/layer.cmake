pkg_check_modules(QZ_ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(${target} PRIVATE PkgConfig::QZ_ICU_UC)
target_link_libraries(${target} PUBLIC qz_DocEngine qz_Math qz_Strings)

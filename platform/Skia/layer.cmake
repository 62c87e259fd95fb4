pkg_check_modules(QZ_CAIRO REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_CAIRO)

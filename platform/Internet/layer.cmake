# Addresses are probed with libcurl.
pkg_check_modules(QZ_CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(${target} PUBLIC PkgConfig::QZ_CURL)

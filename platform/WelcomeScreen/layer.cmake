target_link_libraries(${target} PUBLIC qz_Preferences qz_Strings qz_Utilities)

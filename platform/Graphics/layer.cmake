target_link_libraries(${target} PUBLIC qz_Math qz_Utilities)

# A font's styles come from the text engine's typeface styles.
target_link_libraries(${target} PUBLIC qz_Binding qz_TextEngine qz_Preferences qz_Strings qz_Utilities)

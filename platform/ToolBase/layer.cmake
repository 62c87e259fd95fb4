# The machine announces state changes through the application event hub.
target_link_libraries(${target} PUBLIC qz_Framework qz_MFC qz_Math qz_Strings qz_Win32)
# The standard edit commands act on the view's document through its transactions.
target_link_libraries(${target} PUBLIC qz_DocEngine)
# Snapping rounds to internal units and draws its feedback on the view's surface.
target_link_libraries(${target} PUBLIC qz_Math qz_TransientDraw)
# The edges snapping measures are the curves layer's.
target_link_libraries(${target} PUBLIC qz_Curves)
# New palettes take the colours of a document.
target_link_libraries(${target} PUBLIC qz_Colour)

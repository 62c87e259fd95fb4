# The tools act on the engine's drawing through transactions, inside the state machine.
target_link_libraries(${target} PUBLIC qz_Curves qz_DocEngine qz_Math qz_ToolBase qz_Win32)

# What a program that links Lumora needs besides the DLLs' targets. The installed package gives it
# to find_package(Lumora), and the package's own programs use it too. LUMORA_RUNTIME_DLLS names the
# compiler's run-time DLLs, which every program needs beside it.

# lumora_add_manifest(<program>): asks for version 6 of the common controls, which gives the
# system's controls in the program the themed look.
function(lumora_add_manifest program)
  set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set_source_files_properties(${folder}/manifest.rc PROPERTIES
    OBJECT_DEPENDS ${folder}/program.manifest INCLUDE_DIRECTORIES ${folder})
  target_sources(${program} PRIVATE ${folder}/manifest.rc)
endfunction()

# lumora_setup_program(<program>): for a program that links Lumora::lumora12 or Lumora::lumoraxe4.
# Gives it the manifest, copies the DLLs that it needs beside it after each build, and installs
# those DLLs into bin/, where install(TARGETS) puts the program.
function(lumora_setup_program program)
  lumora_add_manifest(${program})
  set(dlls $<TARGET_RUNTIME_DLLS:${program}> ${LUMORA_RUNTIME_DLLS})
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} $<TARGET_FILE_DIR:${program}>
    COMMAND_EXPAND_LISTS VERBATIM)
  install(FILES ${dlls} TYPE BIN)
endfunction()

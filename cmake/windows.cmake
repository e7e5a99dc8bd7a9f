# What every Windows program and DLL of the project needs.

enable_language(RC)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

# The compiler's run-time DLLs go beside ours, so that bin/ runs as it is on Windows.
block(PROPAGATE LUMORA_RUNTIME_DLLS)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(unwinder libgcc_s_seh-1.dll)
  else()
    set(unwinder libgcc_s_dw2-1.dll)
  endif()
  foreach(dll ${unwinder} libstdc++-6.dll libwinpthread-1.dll zlib1.dll)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    list(APPEND LUMORA_RUNTIME_DLLS ${copy})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(${original} IS_NEWER_THAN ${copy})
      file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
      execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o ${copy} ${original}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endblock()

# lumora_add_manifest(), as the installed package gives it to programs of their own.
include(${CMAKE_CURRENT_LIST_DIR}/program.cmake)

# lumora_add_resources(<target> <script.rc>): compiles a resource script into the target, and again
# whenever a file that it embeds changes. The script names those files relative to itself:
#   TMainForm RCDATA "main_form.form"
function(lumora_add_resources target script)
  cmake_path(ABSOLUTE_PATH script)
  cmake_path(GET script PARENT_PATH folder)
  set(embeds "^[A-Za-z0-9_]+[ \t]+(RCDATA|BITMAP|ICON|CURSOR|RT_MANIFEST)[ \t]+\"([^\"]+)\".*")
  file(STRINGS ${script} files REGEX "${embeds}")
  list(TRANSFORM files REPLACE "${embeds}" "${folder}/\\2")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  set_source_files_properties(${script} PROPERTIES
    OBJECT_DEPENDS "${files}" INCLUDE_DIRECTORIES ${folder})
  target_sources(${target} PRIVATE ${script})
endfunction()

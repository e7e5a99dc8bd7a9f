# What `cmake --install` gives: the DLLs, their headers, and a package for find_package(Lumora)
# with the targets Lumora::lumora12 and Lumora::lumoraxe4, lumora_setup_program(), and the
# toolchain that built the DLLs, as toolchain.cmake.

include(CMakePackageConfigHelpers)
set(package lib/cmake/Lumora)

install(TARGETS lumora_host lumora12 lumoraxe4 EXPORT Lumora INCLUDES DESTINATION include/lumora)
install(FILES ${LUMORA_RUNTIME_DLLS} TYPE BIN)
install(DIRECTORY host engine controls design packages
  DESTINATION include/lumora FILES_MATCHING PATTERN *.h PATTERN palette EXCLUDE)

install(EXPORT Lumora NAMESPACE Lumora:: FILE LumoraTargets.cmake DESTINATION ${package})
block()
  set(LUMORA_RUNTIME_DLL_NAMES)
  foreach(dll ${LUMORA_RUNTIME_DLLS})
    cmake_path(GET dll FILENAME name)
    list(APPEND LUMORA_RUNTIME_DLL_NAMES ${name})
  endforeach()
  configure_package_config_file(cmake/LumoraConfig.cmake.in LumoraConfig.cmake
    INSTALL_DESTINATION ${package})
endblock()
write_basic_package_version_file(LumoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LumoraConfig.cmake ${PROJECT_BINARY_DIR}/LumoraConfigVersion.cmake
  cmake/program.cmake cmake/manifest.rc cmake/program.manifest cmake/mingw.cmake
  DESTINATION ${package})
install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION ${package} RENAME toolchain.cmake)

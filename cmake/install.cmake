# What `cmake --install` gives: the DLLs, their headers, and a package for find_package(Lumora)
# with the targets Lumora::lumora12 and Lumora::lumoraxe4.

include(CMakePackageConfigHelpers)

install(TARGETS lumora_host lumora12 lumoraxe4 EXPORT Lumora INCLUDES DESTINATION include/lumora)
install(FILES ${LUMORA_RUNTIME_DLLS} TYPE BIN)
install(DIRECTORY host engine controls design packages
  DESTINATION include/lumora FILES_MATCHING PATTERN *.h PATTERN palette EXCLUDE)

install(EXPORT Lumora NAMESPACE Lumora:: FILE LumoraConfig.cmake DESTINATION lib/cmake/Lumora)
write_basic_package_version_file(LumoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LumoraConfigVersion.cmake DESTINATION lib/cmake/Lumora)

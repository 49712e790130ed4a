# Installs the DLL, its import library, the headers and the package for find_package(Vorel).
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vorel)

install(TARGETS Vorel EXPORT VorelTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/vrl TYPE INCLUDE)
install(EXPORT VorelTargets NAMESPACE Vorel:: DESTINATION ${package_dir})

configure_package_config_file(cmake/VorelConfig.cmake.in VorelConfig.cmake
  INSTALL_DESTINATION ${package_dir}
  PATH_VARS CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(VorelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VorelConfig.cmake ${PROJECT_BINARY_DIR}/VorelConfigVersion.cmake
  DESTINATION ${package_dir})

# After `cmake --install`, a host needs only find_package(vok) and the target vok::vok.

include(CMakePackageConfigHelpers)

install(TARGETS vok EXPORT vok)
install(FILES ${VOK_RUNTIME_DLLS} TYPE BIN)
install(DIRECTORY include/vok TYPE INCLUDE)
install(EXPORT vok NAMESPACE vok:: FILE vok-config.cmake DESTINATION lib/cmake/vok)
write_basic_package_version_file(vok-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vok-config-version.cmake DESTINATION lib/cmake/vok)

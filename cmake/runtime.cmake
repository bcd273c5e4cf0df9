# Puts stripped copies of the compiler's run-time DLLs beside vok.dll and lists them in
# VOK_RUNTIME_DLLS. They cannot be linked statically: on 32-bit Windows an exception would then be
# unable to leave the DLL.

set(VOK_RUNTIME_DLLS)
foreach(name libgcc_s_dw2-1.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${original}")
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${original}
      COMMAND ${CMAKE_STRIP} -o ${copy} ${original} VERBATIM)
    list(APPEND VOK_RUNTIME_DLLS ${copy})
  endif()
endforeach()
add_custom_target(vok_runtime DEPENDS ${VOK_RUNTIME_DLLS})

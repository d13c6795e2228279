# Run by cpack after it made the packages (CPACK_POST_BUILD_SCRIPTS): each Debian package is
# unpacked, its postinst and postrm (CPack's ldconfig calls, needless for a library in a private
# folder) are removed when they hold nothing else, and it is packed again.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/drop_ldconfig)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    set(path ${tree}/DEBIAN/${script})
    if(EXISTS ${path})
      # What CPack writes: a shebang, set -e, and ldconfig under an if on the script's action.
      file(READ ${path} text)
      string(REGEX REPLACE "#![^\n]*\n|set -e\n|if \\[ \"\\$1\" = \"[a-z]+\" \\]\\; then\n|[ \t]*ldconfig\n|fi\n" ""
             rest "${text}")
      string(STRIP "${rest}" rest)
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${script} of ${package} does more than run ldconfig: ${rest}")
      endif()
      file(REMOVE ${path})
    endif()
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()

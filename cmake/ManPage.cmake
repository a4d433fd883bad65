# The manual page of an installed command, made at build time from the command's own --help and
# --version, so the page and the help never say different things, with the sections no help holds
# (the files, the exit status, what to read next) from `include`, help2man's include file. Installed
# gzipped (-9n: no name or time stamp in the archive, so the same text gives the same file).
find_program(HELP2MAN help2man)
find_program(GZIP gzip)

function(vorlenk_man_page target summary include)
  if(NOT HELP2MAN OR NOT GZIP)
    message(WARNING "help2man or gzip is missing: ${target} gets no manual page (scripts/setup.sh installs them)")
    return()
  endif()
  set(page "${CMAKE_CURRENT_BINARY_DIR}/${target}.1")
  get_filename_component(include "${include}" ABSOLUTE)
  # A sanitized build reports its leaks at exit, which the help is no place for. The help is UTF-8.
  add_custom_command(OUTPUT "${page}.gz"
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info --locale=C.UTF-8 --section=1 "--name=${summary}"
            "--include=${include}"
            --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${GZIP} -9nf "${page}"
    DEPENDS ${target} "${include}"
    COMMENT "Manual page ${target}(1) from its --help"
    VERBATIM)
  add_custom_target(${target}-man-page ALL DEPENDS "${page}.gz")
  install(FILES "${page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

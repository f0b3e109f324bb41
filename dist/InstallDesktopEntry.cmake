# Writes the menu entry with the absolute paths of the installed game.
# Included at configure time (for the copy the tests check) and again at
# install time, where the prefix may differ: cmake --install --prefix, cpack.
#
# In: ZERADEZA_DESKTOP_TEMPLATE, ZERADEZA_DESKTOP_OUTPUT, ZERADEZA_INSTALL_BINDIR,
#     ZERADEZA_INSTALL_PKGDATADIR, CMAKE_INSTALL_PREFIX.

function(zeradeza_full_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

zeradeza_full_path(_bindir "${ZERADEZA_INSTALL_BINDIR}")
zeradeza_full_path(ZERADEZA_DESKTOP_PATH "${ZERADEZA_INSTALL_PKGDATADIR}")
set(ZERADEZA_DESKTOP_EXEC "${_bindir}/Zeradeza")
configure_file("${ZERADEZA_DESKTOP_TEMPLATE}" "${ZERADEZA_DESKTOP_OUTPUT}" @ONLY)

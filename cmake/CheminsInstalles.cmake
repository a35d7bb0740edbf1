# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed Pioncode finds its pictures, sounds and modules: paths from the
# folder of the installed program, worked out here from the install folders so that they
# hold whether those folders are relative to the prefix or absolute, and so that the
# installed tree can move as a whole.
#
# pioncode_chemins_installes(<name> PREFIX <prefix> BINDIR <dir> DATADIR <dir> LIBDIR <dir>
#                            DATA_SUBDIR <dir> LIB_SUBDIR <dir>)
# sets, in the caller's scope:
#   <name>_RESOURCES_DESTINATION, <name>_AUDIO_DESTINATION  install destinations
#   <name>_RESOURCES_FROM_BIN, <name>_AUDIO_FROM_BIN        paths from the program's folder
# and writes ${CMAKE_BINARY_DIR}/generated/CheminsInstalles_<name>.cpp, which gives the
# program the two paths.
function(pioncode_chemins_installes nom)
    cmake_parse_arguments(PARSE_ARGV 1 C "" "PREFIX;BINDIR;DATADIR;LIBDIR;DATA_SUBDIR;LIB_SUBDIR" "")
    foreach(dossier BINDIR DATADIR LIBDIR)
        if(IS_ABSOLUTE "${C_${dossier}}")
            set(plein_${dossier} "${C_${dossier}}")
        else()
            set(plein_${dossier} "${C_PREFIX}/${C_${dossier}}")
        endif()
    endforeach()
    set(ressources ${C_DATADIR}/${C_DATA_SUBDIR}/resources)
    set(audio ${C_LIBDIR}/${C_LIB_SUBDIR})
    file(RELATIVE_PATH PIONCODE_RESOURCES_FROM_BIN ${plein_BINDIR} ${plein_DATADIR}/${C_DATA_SUBDIR}/resources)
    file(RELATIVE_PATH PIONCODE_AUDIO_FROM_BIN ${plein_BINDIR} ${plein_LIBDIR}/${C_LIB_SUBDIR})
    configure_file(${PROJECT_SOURCE_DIR}/src/shell/CheminsInstalles.cpp.in
                   ${CMAKE_BINARY_DIR}/generated/CheminsInstalles_${nom}.cpp @ONLY)
    set(${nom}_RESOURCES_DESTINATION ${ressources} PARENT_SCOPE)
    set(${nom}_AUDIO_DESTINATION ${audio} PARENT_SCOPE)
    set(${nom}_RESOURCES_FROM_BIN ${PIONCODE_RESOURCES_FROM_BIN} PARENT_SCOPE)
    set(${nom}_AUDIO_FROM_BIN ${PIONCODE_AUDIO_FROM_BIN} PARENT_SCOPE)
endfunction()

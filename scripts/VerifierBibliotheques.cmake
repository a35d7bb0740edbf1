# SPDX-License-Identifier: GPL-3.0-or-later
# What a launch maps: a program or module of the game must not need the libraries that
# another module loads later, when it needs them (Qt Network with the update check's
# module, Qt Multimedia with the audio one).
#
#   cmake -DREADELF=<readelf> -DREFUSEES=<library;...> -DFICHIERS=<file;...> -P VerifierBibliotheques.cmake
#
# Each name in REFUSEES is the start of a library's file name, for example libQt6Network.
foreach(variable READELF REFUSEES FICHIERS)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()

set(fautes 0)
foreach(fichier ${FICHIERS})
    execute_process(COMMAND ${READELF} -d --wide ${fichier}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sections ERROR_VARIABLE erreurs)
    if(NOT resultat EQUAL 0)
        message(FATAL_ERROR "readelf cannot read ${fichier}: ${erreurs}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lignes "${sections}")
    set(besoins "")
    foreach(ligne ${lignes})
        string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" bibliotheque "${ligne}")
        list(APPEND besoins ${bibliotheque})
    endforeach()
    if(NOT besoins)
        message(FATAL_ERROR "${fichier} needs no library at all: not a program of ours")
    endif()
    foreach(refusee ${REFUSEES})
        foreach(bibliotheque ${besoins})
            if(bibliotheque MATCHES "^${refusee}[.]")
                get_filename_component(nom ${fichier} NAME)
                message(SEVERE_WARNING "${nom} needs ${bibliotheque}: mapped where nothing uses it")
                math(EXPR fautes "${fautes} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(fautes GREATER 0)
    message(FATAL_ERROR "${fautes} library(ies) needed that only their own module should load")
endif()
message(STATUS "no library needed that only another module should load")

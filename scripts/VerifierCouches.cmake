# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the program, from the ground up: core, platform, canvas, app. A file may
# include the headers of its own layer and of the layers below it, never one above; the
# core includes no Qt header that is not Qt Core's.
#
#   cmake -DCOUCHES=<build>/couches.cmake [-DAJOUT=<file>:<include>] -P VerifierCouches.cmake
#
# COUCHES (written at configure time) sets SOURCE, QTCORE_DIR and the file lists
# COUCHE_core, COUCHE_platform, COUCHE_canvas, COUCHE_app (paths relative to src/).
# AJOUT adds one include line to one file, as if it were written there: the way to show
# that the check refuses it.
include(${COUCHES})
set(ORDRE core platform canvas app)

foreach(couche ${ORDRE})
    list(FIND ORDRE ${couche} rang)
    foreach(fichier ${COUCHE_${couche}})
        set(RANG_${fichier} ${rang})
    endforeach()
endforeach()
# The generated header of the version and addresses belongs to the application.
list(FIND ORDRE app RANG_pioncode_config.h)

set(fautes 0)
foreach(couche ${ORDRE})
    list(FIND ORDRE ${couche} rang)
    foreach(fichier ${COUCHE_${couche}})
        file(STRINGS ${SOURCE}/src/${fichier} lignes REGEX "^[ \t]*#[ \t]*include")
        if(AJOUT)
            string(REPLACE ":" ";" ajout "${AJOUT}")
            list(GET ajout 0 cible)
            list(GET ajout 1 inclus)
            if(cible STREQUAL fichier)
                if(inclus MATCHES "^<")
                    list(APPEND lignes "#include ${inclus}")
                else()
                    list(APPEND lignes "#include \"${inclus}\"")
                endif()
            endif()
        endif()
        foreach(ligne ${lignes})
            if(ligne MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                set(entete ${CMAKE_MATCH_1})
                if(NOT DEFINED RANG_${entete})
                    message(SEVERE_WARNING "${fichier} includes ${entete}, which belongs to no library")
                    math(EXPR fautes "${fautes} + 1")
                elseif(RANG_${entete} GREATER rang)
                    list(GET ORDRE ${RANG_${entete}} haut)
                    message(SEVERE_WARNING "${fichier} (${couche}) includes ${entete} (${haut}): an include that runs back up")
                    math(EXPR fautes "${fautes} + 1")
                endif()
            elseif(couche STREQUAL "core" AND ligne MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
                set(entete ${CMAKE_MATCH_1})
                string(REGEX REPLACE "^QtCore/" "" nom "${entete}")
                if(nom MATCHES "/" OR NOT EXISTS ${QTCORE_DIR}/${nom})
                    message(SEVERE_WARNING "${fichier} (core) includes <${entete}>, which is not Qt Core's")
                    math(EXPR fautes "${fautes} + 1")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(fautes GREATER 0)
    message(FATAL_ERROR "${fautes} include(s) against the layers")
endif()
message(STATUS "every include stays in its layer or runs down")

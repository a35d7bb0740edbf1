# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generator into a scratch folder and compares its output with the
# committed resources, both ways: a changed generator whose files were not
# regenerated, a stale or missing file all fail with the file names. Files are
# compared by content (COMPARATEUR): decoded pixels and samples, so that the
# roundings of another compiler do not count as a change.
file(REMOVE_RECURSE ${TEMPORAIRE})
execute_process(COMMAND ${GENERATEUR} ${TEMPORAIRE} RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "the generator failed (${resultat})")
endif()

file(GLOB generes RELATIVE ${TEMPORAIRE} ${TEMPORAIRE}/*.png ${TEMPORAIRE}/*.jpg ${TEMPORAIRE}/*.wav)
file(GLOB commites RELATIVE ${COMMITTED} ${COMMITTED}/*.png ${COMMITTED}/*.jpg ${COMMITTED}/*.wav)
list(SORT generes)
list(SORT commites)

set(problemes "")
set(communs "")
foreach(nom ${generes})
    if(NOT EXISTS ${COMMITTED}/${nom})
        list(APPEND problemes "missing from resources/: ${nom}")
    else()
        list(APPEND communs ${nom})
    endif()
endforeach()
if(communs)
    execute_process(COMMAND ${COMPARATEUR} ${TEMPORAIRE} ${COMMITTED} ${communs}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE ecarts)
    if(NOT resultat EQUAL 0)
        string(STRIP "${ecarts}" ecarts)
        string(REPLACE "\n" ";" ecarts "${ecarts}")
        foreach(ecart ${ecarts})
            list(APPEND problemes "differs from the generator's output: ${ecart}")
        endforeach()
        if(NOT ecarts)
            list(APPEND problemes "the comparison failed (${resultat})")
        endif()
    endif()
endif()
foreach(nom ${commites})
    if(NOT EXISTS ${TEMPORAIRE}/${nom})
        list(APPEND problemes "not made by the generator: ${nom}")
    endif()
endforeach()

list(LENGTH generes nombre)
if(problemes)
    list(JOIN problemes "\n  " texte)
    message(FATAL_ERROR "resources/ is out of date (run the regenerate_resources target):\n  ${texte}")
endif()
message(STATUS "${nombre} resource files match the generator")

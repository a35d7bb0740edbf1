# SPDX-License-Identifier: GPL-3.0-or-later
# A fuzz target's smoke test: every input of its corpus, then RUNS new ones. What it
# finds goes to NOUVEAUX (emptied first), never to the committed corpus; a fault leaves
# its input there too, as crash-*, leak-* or timeout-*.
# Usage: cmake -DCIBLE=<target> -DCORPUS=<dir> -DNOUVEAUX=<dir> -DRUNS=<n> [-DDICT=<file>] -P PasseCourte.cmake
foreach(variable CIBLE CORPUS NOUVEAUX RUNS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} missing")
    endif()
endforeach()
file(REMOVE_RECURSE ${NOUVEAUX})
file(MAKE_DIRECTORY ${NOUVEAUX})
set(options -runs=${RUNS} -timeout=10 -print_final_stats=1 -artifact_prefix=${NOUVEAUX}/)
if(DICT AND EXISTS ${DICT})
    list(APPEND options -dict=${DICT})
endif()
execute_process(
    COMMAND ${CIBLE} ${options} ${NOUVEAUX} ${CORPUS}
    RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${CIBLE} failed (${resultat}); the input that did it is in ${NOUVEAUX}")
endif()

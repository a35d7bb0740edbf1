# SPDX-License-Identifier: GPL-3.0-or-later
# The whole project compiles with clang as well, without a warning: every file the build
# compiles (the program, the modules, the tests, the benchmarks, the generator), and the
# fuzz targets, which only a clang build makes. Clang checks the language where gcc lets
# some things through (a lambda capturing a structured binding, for one), so each file
# goes through clang's front end, -fsyntax-only, with the flags the build gives it and
# -Werror; nothing is written but the logs in TRAVAIL.
#
#   cmake -DCLANG=<clang++> -DBASE=<build dir> -DSOURCE=<source dir> -DTRAVAIL=<dir>
#         [-DJOBS=<n>] -P VerifierClang.cmake
#
# BASE's compile_commands.json gives the files and their flags (CMAKE_EXPORT_COMPILE_COMMANDS);
# the files the build generates (moc, resources) must be there, so the build comes first.
cmake_minimum_required(VERSION 3.22)
if(NOT CLANG)
    message(STATUS "clang missing: skipped")
    return()
endif()
foreach(variable BASE SOURCE TRAVAIL)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()
if(NOT JOBS)
    cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
set(commandes ${BASE}/compile_commands.json)
if(NOT EXISTS ${commandes})
    message(FATAL_ERROR "${commandes} missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS")
endif()
file(READ ${commandes} json)
string(JSON nombre LENGTH "${json}")

file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL})

# The arguments of a compile command for clang, without the launcher, the compiler, the
# object and the dependency files that the build's own compile writes.
function(arguments_clang commande resultat)
    separate_arguments(args UNIX_COMMAND "${commande}")
    # The launcher (ccache) and the compiler come before the first option.
    while(args)
        list(GET args 0 premier)
        if(premier MATCHES "^-")
            break()
        endif()
        list(REMOVE_AT args 0)
    endwhile()
    set(gardes "")
    set(sauter FALSE)
    foreach(a IN LISTS args)
        if(sauter)
            set(sauter FALSE)
        elseif(a STREQUAL "-o" OR a STREQUAL "-MF" OR a STREQUAL "-MT" OR a STREQUAL "-MQ")
            set(sauter TRUE)
        elseif(NOT a MATCHES "^-(MD|MMD)$")
            list(APPEND gardes "${a}")
        endif()
    endforeach()
    set(${resultat} "${gardes}" PARENT_SCOPE)
endfunction()

# One shell script per file, its arguments quoted for sh.
set(scripts "")
set(vus "")
set(modeleFuzz "")
function(ecrire_script numero dossier fichier args)
    set(ligne "cd '${dossier}' && '${CLANG}' -fsyntax-only -Werror")
    foreach(a IN LISTS args)
        string(REPLACE "'" "'\\''" a "${a}")
        string(APPEND ligne " '${a}'")
    endforeach()
    set(script ${TRAVAIL}/${numero}.sh)
    file(WRITE ${script} "# ${fichier}\n${ligne} 2>'${TRAVAIL}/${numero}.log' || { touch '${TRAVAIL}/${numero}.echec'; exit 1; }\n")
    set(scripts ${scripts} ${script} PARENT_SCOPE)
endfunction()

math(EXPR dernier "${nombre} - 1")
foreach(i RANGE ${dernier})
    string(JSON fichier GET "${json}" ${i} file)
    string(JSON dossier GET "${json}" ${i} directory)
    string(JSON commande GET "${json}" ${i} command)
    # A file built into two targets (main.cpp into each install layout's program) once;
    # the resources' data arrays say nothing to a compiler.
    if(fichier IN_LIST vus OR fichier MATCHES "/qrc_[^/]*[.]cpp$")
        continue()
    endif()
    list(APPEND vus "${fichier}")
    arguments_clang("${commande}" args)
    ecrire_script(${i} "${dossier}" "${fichier}" "${args}")
    # The fuzz targets take pioncode_core's flags, as fuzz/CMakeLists.txt builds them.
    if(fichier STREQUAL "${SOURCE}/src/persistence/FormatPrefs.cpp")
        set(modeleFuzz "${dossier};${args}")
    endif()
endforeach()

if(NOT modeleFuzz)
    message(FATAL_ERROR "no compile command for src/persistence/FormatPrefs.cpp in ${commandes}")
endif()
list(POP_FRONT modeleFuzz dossierFuzz)
file(GLOB sourcesFuzz ${SOURCE}/fuzz/*.cpp)
set(n ${nombre})
foreach(fichier ${sourcesFuzz})
    set(args ${modeleFuzz})
    list(FIND args "${SOURCE}/src/persistence/FormatPrefs.cpp" place)
    list(REMOVE_AT args ${place})
    list(INSERT args ${place} "${fichier}")
    list(APPEND args "-I${SOURCE}/fuzz" -D_GLIBCXX_ASSERTIONS)
    ecrire_script(${n} "${dossierFuzz}" "${fichier}" "${args}")
    math(EXPR n "${n} + 1")
endforeach()

list(LENGTH scripts total)
string(REPLACE ";" "\n" liste "${scripts}")
file(WRITE ${TRAVAIL}/scripts.txt "${liste}\n")
execute_process(COMMAND xargs -P ${JOBS} -n 1 sh INPUT_FILE ${TRAVAIL}/scripts.txt RESULT_VARIABLE resultat)

# Every file that clang refused or warned about, with what it said.
file(GLOB echecs ${TRAVAIL}/*.echec)
list(LENGTH echecs fautes)
foreach(echec ${echecs})
    string(REGEX REPLACE "[.]echec$" "" base "${echec}")
    file(STRINGS ${base}.sh entete LIMIT_COUNT 1)
    file(READ ${base}.log dit)
    message(SEVERE_WARNING "${entete}\n${dit}")
endforeach()
if(fautes GREATER 0 OR NOT resultat EQUAL 0)
    message(FATAL_ERROR "${fautes} of ${total} files do not compile with ${CLANG} without warnings")
endif()
message(STATUS "${total} files compile with ${CLANG} without warnings")

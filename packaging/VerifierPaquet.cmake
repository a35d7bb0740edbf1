# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the install as a distribution packager would: stages a stripped install of the
# build under /usr, then runs the freedesktop validators on what was installed (launcher,
# AppStream entry, MIME type, man page), checks every icon size and the install's size.
# Then it installs the game two more ways (absolute folders, Debian's games layout), moves
# one install elsewhere, and runs each installed program to check that it finds its files.
# cmake -DSOURCE=<source dir> -DBINAIRE=<build dir> -DAPP_ID=<application id> -DARCH=<multiarch>
#       -DDESKTOP_VALIDATE=... -DAPPSTREAMCLI=... -DXMLLINT=... -DMAN=... [-DUPDATE_MIME=...]
#       -P VerifierPaquet.cmake

set(problemes "")
macro(probleme texte)
    list(APPEND problemes "${texte}")
endmacro()

foreach(outil DESKTOP_VALIDATE APPSTREAMCLI XMLLINT MAN)
    if(NOT ${outil})
        message(FATAL_ERROR "a validator is missing (${outil}): run scripts/setup.sh, which installs "
                            "desktop-file-utils, appstream, libxml2-utils and man-db")
    endif()
endforeach()

# The staged install, stripped, as `cmake --install build --strip` does it.
set(scene ${BINAIRE}/packaging/scene)
set(usr ${scene}/usr)
file(REMOVE_RECURSE ${scene})
set(ENV{DESTDIR} ${scene})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINAIRE} --prefix /usr --strip
                RESULT_VARIABLE resultat OUTPUT_QUIET ERROR_VARIABLE erreurs)
unset(ENV{DESTDIR})
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "the staged install failed: ${erreurs}")
endif()

set(lanceur ${usr}/share/applications/${APP_ID}.desktop)
set(metainfo ${usr}/share/metainfo/${APP_ID}.metainfo.xml)
set(mime ${usr}/share/mime/packages/pioncode.xml)
set(page ${usr}/share/man/man6/pioncode.6)
set(attendus ${usr}/bin/pioncode ${lanceur} ${metainfo} ${mime} ${page}
    ${usr}/share/doc/pioncode/COPYING ${usr}/share/doc/pioncode/README.md
    ${usr}/share/pioncode/resources/Pions1.png
    ${usr}/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${usr}/share/icons/hicolor/scalable/mimetypes/application-x-pioncode.svg)
foreach(f ${attendus})
    if(NOT EXISTS ${f})
        file(RELATIVE_PATH r ${scene} ${f})
        probleme("not installed: ${r}")
    endif()
endforeach()
if(EXISTS ${usr}/share/doc/pioncode/COPYING)
    file(STRINGS ${usr}/share/doc/pioncode/COPYING titre LIMIT_COUNT 1)
    if(NOT titre MATCHES "GNU GENERAL PUBLIC LICENSE")
        probleme("COPYING is not the GNU General Public License")
    endif()
endif()

# Every size of both icons, each PNG as large as its folder says (IHDR width and height).
foreach(taille 16 22 24 32 48 64 128 256 512)
    foreach(icone apps/${APP_ID} mimetypes/application-x-pioncode)
        set(png ${usr}/share/icons/hicolor/${taille}x${taille}/${icone}.png)
        if(NOT EXISTS ${png})
            probleme("icon missing: ${taille}x${taille}/${icone}.png")
            continue()
        endif()
        file(READ ${png} entete OFFSET 12 LIMIT 12 HEX)
        math(EXPR attendu "${taille}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${attendu}" 2 -1 attendu)
        string(LENGTH "${attendu}" n)
        while(n LESS 8)
            string(PREPEND attendu 0)
            math(EXPR n "${n} + 1")
        endwhile()
        if(NOT entete STREQUAL "49484452${attendu}${attendu}")
            probleme("not a ${taille} x ${taille} PNG: ${taille}x${taille}/${icone}.png")
        endif()
    endforeach()
endforeach()

# The launcher: the validator, then the lines the desktop relies on.
if(EXISTS ${lanceur})
    execute_process(COMMAND ${DESKTOP_VALIDATE} ${lanceur} RESULT_VARIABLE resultat
                    OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0 OR sortie MATCHES "error|warning")
        probleme("desktop-file-validate refused the launcher:\n${sortie}")
    endif()
    file(READ ${lanceur} texte)
    foreach(ligne "Type=Application" "Version=1.4" "Exec=pioncode %F" "Icon=${APP_ID}"
                  "MimeType=application/x-pioncode;" "Categories=Game;BoardGame;LogicGame;")
        string(FIND "${texte}" "\n${ligne}\n" trouve)
        if(trouve EQUAL -1)
            probleme("the launcher lacks the line: ${ligne}")
        endif()
    endforeach()
    foreach(langue fr en de es it)
        foreach(cle Name GenericName Comment Keywords)
            if(NOT texte MATCHES "\n${cle}\\[${langue}\\]=[^\n]")
                probleme("the launcher lacks ${cle}[${langue}]")
            endif()
        endforeach()
    endforeach()
endif()

# The AppStream entry: no error and no warning (pedantic notes are allowed), and the
# whole installed tree, launcher and icons included.
if(EXISTS ${metainfo})
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${metainfo}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0 OR sortie MATCHES "(^|\n) *[EW]:")
        probleme("appstreamcli refused the AppStream entry:\n${sortie}")
    endif()
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --no-color ${usr}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0 OR sortie MATCHES "(^|\n) *[EW]:")
        probleme("appstreamcli refused the installed tree:\n${sortie}")
    endif()
    file(READ ${metainfo} texte)
    foreach(morceau "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                    "<mediatype>application/x-pioncode</mediatype>" "<content_rating type=\"oars-1.1\"")
        string(FIND "${texte}" "${morceau}" trouve)
        if(trouve EQUAL -1)
            probleme("the AppStream entry lacks ${morceau}")
        endif()
    endforeach()
    if(NOT texte MATCHES "<release version=\"[0-9.]+\" date=\"[0-9-]+\"")
        probleme("the AppStream entry lacks the release of this version")
    endif()
    foreach(langue fr de es it)
        if(NOT texte MATCHES "<summary xml:lang=\"${langue}\">" OR NOT texte MATCHES "<p xml:lang=\"${langue}\">")
            probleme("the AppStream entry lacks its ${langue} summary or description")
        endif()
    endforeach()
endif()

# The saved-game MIME type: valid against the format, then accepted by the MIME database
# with its extension and magic.
if(EXISTS ${mime})
    execute_process(COMMAND ${XMLLINT} --noout --relaxng ${SOURCE}/packaging/mime-info.rng ${mime}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0)
        probleme("xmllint refused the MIME type:\n${sortie}")
    endif()
    if(UPDATE_MIME)
        set(base ${BINAIRE}/packaging/mime)
        file(REMOVE_RECURSE ${base})
        file(MAKE_DIRECTORY ${base}/packages)
        configure_file(${mime} ${base}/packages/pioncode.xml COPYONLY)
        execute_process(COMMAND ${UPDATE_MIME} ${base} RESULT_VARIABLE resultat ERROR_VARIABLE erreurs)
        if(NOT resultat EQUAL 0 OR erreurs MATCHES "[Ee]rror")
            probleme("update-mime-database refused the saved-game type: ${erreurs}")
        else()
            file(READ ${base}/globs2 globs)
            if(NOT globs MATCHES "application/x-pioncode:\\*\\.pioncode")
                probleme("the saved-game type lacks its extension:\n${globs}")
            endif()
            file(READ ${base}/magic magie HEX)
            string(HEX "Date Launch :@: " attendu)
            string(TOLOWER "${attendu}" attendu)
            if(NOT magie MATCHES "${attendu}")
                probleme("the saved-game type lacks its magic")
            endif()
        endif()
    endif()
endif()

# The man page renders without a warning.
if(EXISTS ${page})
    set(ENV{MANWIDTH} 80)
    execute_process(COMMAND ${MAN} --warnings -l ${page} RESULT_VARIABLE resultat
                    OUTPUT_VARIABLE rendu ERROR_VARIABLE avertissements)
    if(NOT resultat EQUAL 0 OR NOT avertissements STREQUAL "" OR NOT rendu MATCHES "SYNOPSIS")
        probleme("man -l does not render the page cleanly:\n${avertissements}")
    endif()
endif()

# The whole stripped install, pictures and sounds included, under 3.5 MB.
file(GLOB_RECURSE installes ${scene}/*)
set(total 0)
foreach(f ${installes})
    file(SIZE ${f} taille)
    math(EXPR total "${total} + ${taille}")
endforeach()
if(total GREATER_EQUAL 3500000)
    probleme("the stripped install takes ${total} bytes, not under 3.5 MB")
endif()

# Each way of installing, run as a player would start it (a fresh home without Documents,
# a German locale, no library path): the installed program finds its pictures, sounds,
# audio and network modules, and says which it used. PIONCODE_CHECK_INSTALL makes it check and quit.
set(maison ${BINAIRE}/packaging/maison)
file(REMOVE_RECURSE ${maison})
file(MAKE_DIRECTORY ${maison})
# verifier(<program> <expected resources folder> <expected module folder> <name>)
macro(verifier programme ressources module nom)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH --unset=QT_PLUGIN_PATH
                            HOME=${maison} XDG_CONFIG_HOME=${maison}/.config LANG=de_DE.UTF-8 LC_ALL=
                            QT_QPA_PLATFORM=offscreen PIONCODE_CHECK_INSTALL=1 ${programme}
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs TIMEOUT 30)
    if(NOT resultat EQUAL 0)
        probleme("${nom}: the installed program does not find its files (${resultat}):\n${sortie}${erreurs}")
    else()
        foreach(attendu "resources: ${ressources}" "audio module: ${module}/pioncode_audio"
                        "network module: ${module}/pioncode_reseau")
            string(FIND "${sortie}" "${attendu}" trouve)
            if(trouve EQUAL -1)
                probleme("${nom}: the program does not use ${attendu}:\n${sortie}")
            endif()
        endforeach()
    endif()
endmacro()

file(GLOB module_defaut LIST_DIRECTORIES false ${usr}/lib/pioncode_audio.so ${usr}/lib/*/pioncode/pioncode_audio.so
     ${usr}/lib/pioncode/pioncode_audio.so)
get_filename_component(dossier_modules "${module_defaut}" DIRECTORY)
if(module_defaut AND NOT EXISTS ${dossier_modules}/pioncode_reseau.so)
    probleme("not installed beside the audio module: the network module")
endif()
if(NOT module_defaut)
    probleme("not installed: the audio module")
else()
    get_filename_component(module_defaut ${module_defaut} DIRECTORY)
    verifier(${usr}/bin/pioncode ${usr}/share/pioncode/resources ${module_defaut} "default install")
    # The whole tree moved elsewhere still finds its files.
    set(ailleurs ${BINAIRE}/packaging/ailleurs)
    file(REMOVE_RECURSE ${ailleurs})
    file(MAKE_DIRECTORY ${ailleurs})
    file(COPY ${usr} DESTINATION ${ailleurs})
    file(RELATIVE_PATH module_relatif ${usr} ${module_defaut})
    verifier(${ailleurs}/usr/bin/pioncode ${ailleurs}/usr/share/pioncode/resources ${ailleurs}/usr/${module_relatif}
             "moved install")
    file(REMOVE_RECURSE ${ailleurs})
endif()

# Absolute install folders, as several distributions give them, and Debian's games layout.
foreach(disposition "absolu|usr/bin|usr/share/pioncode/resources|usr/lib/${ARCH}/pioncode|absolute folders"
                    "jeux|usr/games|usr/share/games/pioncode/resources|usr/lib/games/pioncode|games layout")
    string(REPLACE "|" ";" d "${disposition}")
    list(GET d 0 nom)
    list(GET d 1 bin)
    list(GET d 2 ressources)
    list(GET d 3 module)
    list(GET d 4 titre)
    string(REPLACE "//" "/" module "${module}")
    set(autre ${BINAIRE}/packaging/scene_${nom})
    file(REMOVE_RECURSE ${autre})
    set(ENV{DESTDIR} ${autre})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINAIRE} --prefix /usr --component paquet_${nom}
                    RESULT_VARIABLE resultat OUTPUT_QUIET ERROR_VARIABLE erreurs)
    unset(ENV{DESTDIR})
    if(NOT resultat EQUAL 0)
        probleme("${titre}: the staged install failed: ${erreurs}")
        continue()
    endif()
    verifier(${autre}/${bin}/pioncode ${autre}/${ressources} ${autre}/${module} "${titre}")
endforeach()

# Pictures or sounds missing: the program names the folder it looked in, and fails.
set(jeux ${BINAIRE}/packaging/scene_jeux)
if(EXISTS ${jeux}/usr/share/games/pioncode/resources/Capot.png)
    file(REMOVE ${jeux}/usr/share/games/pioncode/resources/Capot.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH HOME=${maison} LANG=de_DE.UTF-8
                            QT_QPA_PLATFORM=offscreen PIONCODE_CHECK_INSTALL=1 ${jeux}/usr/games/pioncode
                    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs TIMEOUT 30)
    string(FIND "${erreurs}" "${jeux}/usr/share/games/pioncode/resources" nomme)
    string(FIND "${erreurs}" "Capot.png" fichier)
    if(NOT resultat EQUAL 1 OR nomme EQUAL -1 OR fichier EQUAL -1)
        probleme("a missing picture is not told (status ${resultat}):\n${erreurs}")
    endif()
endif()
file(REMOVE_RECURSE ${maison})

if(problemes)
    list(JOIN problemes "\n  " texte)
    message(FATAL_ERROR "the install is not ready for distributions:\n  ${texte}")
endif()
message(STATUS "staged install checked: ${total} bytes")

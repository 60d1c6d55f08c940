# The application folder that the game reads, "content" beside the program: the sources' content plus the fonts.

set(TARVEL_APPLICATION_FOLDER ${PROJECT_BINARY_DIR}/content)

function(tarvel_copy source destination)
    set(copy ${TARVEL_APPLICATION_FOLDER}/${destination})
    set(copies ${copies} ${copy} PARENT_SCOPE)
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
endfunction()

set(copies)
foreach(font Lato-Semibold.ttf Lato-Bold.ttf Lato-Black.ttf KaushanScript-Regular.otf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is missing: install the packages in tools/packages.txt")
    endif()
    list(GET found 0 found)
    tarvel_copy(${found} fonts/${font})
endforeach()
# The licence goes with the copies. A system without it still builds a game that runs, but not one to pass on.
foreach(package fonts-lato fonts-kaushanscript)
    if(EXISTS /usr/share/doc/${package}/copyright)
        tarvel_copy(/usr/share/doc/${package}/copyright fonts/${package}.licence.txt)
    else()
        message(WARNING "/usr/share/doc/${package}/copyright is missing: the fonts are copied without their licence, "
                        "which must go with them wherever the game is passed on")
    endif()
endforeach()

file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set(stamp ${PROJECT_BINARY_DIR}/content.stamp)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/content.list CONTENT "${content}")
add_custom_command(OUTPUT ${stamp}
    DEPENDS ${content} ${PROJECT_BINARY_DIR}/content.list
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/content -DTO=${TARVEL_APPLICATION_FOLDER} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyContent.cmake
    COMMENT "Copying the content")

add_custom_target(application_folder ALL DEPENDS ${copies} ${stamp})
add_dependencies(tarvel application_folder)
install(DIRECTORY ${TARVEL_APPLICATION_FOLDER}/ DESTINATION share/tarvel)

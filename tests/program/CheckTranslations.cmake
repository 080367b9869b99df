# Fails when a text of the interface has no finished translation: lupdate
# reads src/ and tools/query/ into copies of the .ts files (so a tr() text
# missing from them shows up as a new, unfinished entry), then every entry
# must be finished and not empty.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DTS_FILES="a.ts;b.ts" -P CheckTranslations.cmake
list(LENGTH TS_FILES ts_count)
if(ts_count EQUAL 0)
    message(FATAL_ERROR "No .ts file given to check")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK_DIR}/${name})
    execute_process(
        COMMAND ${LUPDATE} -no-obsolete -locations none -source-language ar ${SOURCE_DIR}/src ${SOURCE_DIR}/tools/query -ts ${WORK_DIR}/${name}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(READ ${WORK_DIR}/${name} text)
    # Each message with its source, to name the ones that fail.
    string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>[^<]*<translation[^>]*>[^<]*</translation>"
           messages "${text}")
    # Whatever the shape of an entry (numerus forms, comments), none may be
    # left unfinished or empty.
    if(text MATCHES "type=\"unfinished\"" OR text MATCHES "<translation>[ \t\n]*</translation>")
        string(APPEND failures "\n${name}: has unfinished or empty entries")
    endif()
    list(LENGTH messages count)
    if(count EQUAL 0)
        string(APPEND failures "\n${name}: no entries found")
    endif()
    foreach(message IN LISTS messages)
        if(message MATCHES "<source>([^<]*)</source>[^<]*<translation([^>]*)>([^<]*)</translation>")
            # Copied first: the next MATCHES resets the CMAKE_MATCH_n.
            set(source "${CMAKE_MATCH_1}")
            set(attributes "${CMAKE_MATCH_2}")
            set(translation "${CMAKE_MATCH_3}")
            string(STRIP "${translation}" translation)
            if(attributes MATCHES "unfinished" OR translation STREQUAL "")
                string(APPEND failures "\n${name}: not translated: ${source}")
            endif()
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Unfinished translations (run the update_translations target, then translate):${failures}")
endif()
message(STATUS "Every entry of ${TS_FILES} is translated")

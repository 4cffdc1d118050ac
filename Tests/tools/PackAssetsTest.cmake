# Runs the packer, PACKER, on a tiny catalogue in the folder SCRATCH, and looks for its work in the REPOSITORY.

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/sources/palette.txt "name value\n")
file(WRITE ${SCRATCH}/sources/square.svg [[
<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="{{colour|red}}"/></svg>]])

# Fails unless the packer reports `complaint`, or, if that is empty, succeeds.
function(pack catalogue complaint)
    file(WRITE ${SCRATCH}/sources/assets.txt "${catalogue}")
    execute_process(COMMAND ${PACKER} sources output cache WORKING_DIRECTORY ${SCRATCH}
        RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if((complaint AND NOT (failed AND errors MATCHES "${complaint}")) OR (failed AND NOT complaint))
        message(SEND_ERROR "${catalogue}\nexpected '${complaint}' but got '${errors}'")
    endif()
endfunction()

pack("picture a.png 8x9 square.svg" "a.png: listed as 8x9 but drawn 8x8")
pack("game a.png 8x8 absent.svg" "a.png: cannot read .*absent.svg")
pack("picture a.png 8x8 square.svg\npicture a.png 8x8 square.svg" "a.png: listed twice")
pack("game a.png 8x8@300 square.svg" "tileset_game: does not fit")

# Only what has changed is made again: a mark left in an output survives unless its source differs.
pack("picture same.png 8x8 square.svg\ngame tile.png 8x8 square.svg" "")
set(picture ${SCRATCH}/output/same.png)
set(atlas ${SCRATCH}/output/img/tilesets/tileset_game.png)
file(WRITE ${picture} "mark")
file(WRITE ${atlas} "mark")
pack("picture same.png 8x8 square.svg\ngame tile.png 8x8 square.svg colour=blue" "")
file(READ ${picture} picture_text)
file(READ ${atlas} atlas_text)
if(NOT picture_text STREQUAL "mark")
    message(SEND_ERROR "an unchanged picture was made again")
endif()
if(atlas_text STREQUAL "mark")
    message(SEND_ERROR "an atlas was not made again when its tile changed")
endif()

# Nothing that the packer makes is kept in the repository, REPOSITORY, where the build makes it anew. The
# documents' pictures in docs/ are taken of the running program, and are no packer's work.
execute_process(COMMAND git -C ${REPOSITORY} ls-files -- . ":(exclude)docs" OUTPUT_VARIABLE kept
    RESULT_VARIABLE no_repository ERROR_QUIET)
if(NOT no_repository)
    string(REGEX MATCHALL "[^\n]*\\.(png|jpg|ogg|wav|plist)\n" made "${kept}")
    if(made)
        message(SEND_ERROR "made by the build, yet kept in the repository:\n${made}")
    endif()
endif()

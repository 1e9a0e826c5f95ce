# command_shortcuts refuses a README whose table has drifted from the window's commands and a
# manual page that leaves a command out or names one the window lacks, saying what is wrong.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(failures)

# Runs the tool and expects it to fail with `reason` in its message.
function(ExpectRefusal reason)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE message)
    if(status EQUAL 0)
        list(APPEND failures "command_shortcuts ${ARGN} succeeded")
    elseif(NOT message MATCHES "${reason}")
        list(APPEND failures "command_shortcuts ${ARGN} said '${message}', not '${reason}'")
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

file(READ ${README} readme)
string(REPLACE "| \"Контрастные цвета\" | Ctrl+K |" "| \"Контрастные цвета\" | Ctrl+L |" changed "${readme}")
file(WRITE ${SCRATCH}/changed.md "${changed}")
ExpectRefusal("row 6: it has [|] \"Контрастные цвета\" [|] Ctrl[+]L [|]" readme ${SCRATCH}/changed.md)
string(REGEX REPLACE "\n[|] \"Выход\" [^\n]*" "" shorter "${readme}")
file(WRITE ${SCRATCH}/shorter.md "${shorter}")
ExpectRefusal("it has nothing where the window.s rows give [|] \"Выход\"" readme ${SCRATCH}/shorter.md)
ExpectRefusal("cannot read" readme ${SCRATCH}/missing.md)

file(WRITE ${SCRATCH}/unknown.1.in ".TH X 1\n.\\\" COMMAND print\n.\\\" COMMAND undo\n")
ExpectRefusal("names a command the window does not have: undo" manual ${SCRATCH}/unknown.1.in ${SCRATCH}/out.1)
file(WRITE ${SCRATCH}/partial.1.in ".TH X 1\n.\\\" COMMAND print\n")
ExpectRefusal("has no line '.\\\\\" COMMAND print-preview'" manual ${SCRATCH}/partial.1.in ${SCRATCH}/out.1)
if(EXISTS ${SCRATCH}/out.1)
    list(APPEND failures "a refused manual page was written")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()

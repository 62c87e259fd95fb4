// One line of a console script, parsed:
//   <source> <Command>                  run a command of a data source
//   <source> get <Property>[:<arg>]     print a property
//   <source> set <Property>[:<arg>] <value>
//                                       write a property; a value in double
//                                       quotes may hold blanks and the
//                                       escapes \" and \\ (backslash)
//   answer yes|no|cancel|ok             answer the next message box
//   answer file <path> [check <id>=0|1]...
//                                       answer the next file dialog, setting
//                                       its check boxes by control id
//   tick <ms>                           advance the framework clock
//   wait <source> <Property> <value> <ms>
//                                       pump the loop until the property
//                                       reads the value; an error after <ms>
//   quit                                close the main window
//   <verb> <word>...                    a registered console verb
//   # comment, or an empty line         nothing
#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Answers.h"
#include "Strings/QvoString.h"

namespace Framework {

struct ConsoleLine {
    enum class Kind { Nothing, Command, Get, Set, Answer, Tick, Wait, Quit, Help, Verb, Invalid };

    Kind kind = Kind::Nothing;
    QvoString source;  // Command, Get, Set, Wait; the verb's name
    std::vector<QvoString> words;  // Verb: the words after its name
    QvoString name;    // the command or property
    QvoString value;   // Set, Wait
    Answer answer;     // Answer
    uint64_t ms = 0;   // Tick, Wait
    QvoString error;   // Invalid: what is wrong
};

ConsoleLine ParseConsoleLine(const QvoString& line);

}  // namespace Framework

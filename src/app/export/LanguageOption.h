#pragma once

#include "app/export/Arguments.h"

class QCommandLineParser;

namespace ptable::exporttool {

// --language, for every command: the language of every text the command writes; its values are the
// languages' codes, Russian the default.
CommandOption LanguageOption();

// Makes the language the parser's --language names (any case) the interface language, Russian when it
// is not given; prints one line and gives false for another name.
bool ApplyLanguageOption(const QCommandLineParser& parser);

} // namespace ptable::exporttool

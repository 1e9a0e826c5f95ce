#pragma once

#include "app/export/Arguments.h"

#include <QStringList>

class QCommandLineParser;

namespace ptable::exporttool {

// --language, for every command: the language of every text the command writes; its values are the
// languages' codes, Russian the default.
CommandOption LanguageOption();

// Makes the language that `arguments` name with --language the interface language before the
// command's option tables are made, so that its help quotes the captions in that language too; a
// name it does not know is left for the parser to refuse. Without one the language is Russian.
void PreferLanguageOf(const QStringList& arguments);

// Makes the language the parser's --language names (any case) the interface language, Russian when it
// is not given; prints one line and gives false for another name.
bool ApplyLanguageOption(const QCommandLineParser& parser);

} // namespace ptable::exporttool

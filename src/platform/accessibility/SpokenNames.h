#pragma once

class QWidget;

namespace ptable {

// Gives every button, group box, label and list item under `root` whose shown text a Russian voice
// would misread (look-alike Latin letters among Cyrillic ones, "Mеталлы"; a number before a point,
// "2.Потенциал ионизации"; a mark it names, "-") its spoken form as its accessible name
// (data/SpokenForm.h). What is shown is unchanged; a name set before is kept.
void NameForSpeech(QWidget* root);

} // namespace ptable

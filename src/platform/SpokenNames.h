#pragma once

class QWidget;

namespace ptable {

// Gives every button, group box, label and list item under `root` whose shown text holds look-alike
// Latin letters among Cyrillic ones ("Mеталлы") that text with Cyrillic letters as its accessible
// name (data/SpeechText.h), so that a Russian voice reads it as one word. What is shown is unchanged;
// a name set before is kept.
void NameForSpeech(QWidget* root);

} // namespace ptable

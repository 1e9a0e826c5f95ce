# The Orca check in English (scripts/orca_check.sh --english sources it, with its helpers, once the
# program has started with English chosen in its settings file): the window's own texts are heard
# in English, and the voice is given them as English, not as Russian. (The legend's classes and the
# elements' names come from the built-in lists, translated with them.)

# The voice is given each text after the language it was given in (scripts/orca_check.sh).
expect_english_voice() { expect_voice "$1" "en: "; }

# The window's title as it opens, and the table with the focus; the element's names come from the
# data list.
expect_spoken "Periodic Table"
expect_english_voice "Periodic Table"

# The check list, the year and the property selector by their English captions.
mark
key Tab
expect_spoken "View"
expect_spoken "Light metals check box"
mark
key Down
expect_spoken "Metals check box"
mark
key Tab
expect_spoken "Year"
expect_spoken "1700 selected"
mark
key Tab
expect_spoken "Properties"
expect_english_voice "Properties"

# The molar mass tool, in English: its field's label and the result said once the typing pauses.
mark
key ctrl+m
expect_spoken "Formula"
expect_english_voice "Formula colon"
mark
xdotool type --delay 150 "H2SO4"
expect_spoken "notification M(H2SO4) = 98.07 g/mol"
mark
key alt+F4
expect_unsaid "Формула|г/моль|Свойства|Представление"
if voice_said | grep -aq "^ru: "; then
    echo "The voice was given Russian in the English window:" >&2
    voice_said | grep -a "^ru: " >&2
    exit 1
fi
echo "Orca English check passed"

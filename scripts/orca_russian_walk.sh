# The Orca check in Russian (scripts/orca_check.sh --russian sources it, with its helpers, once the
# program has started): what is heard per key, how many words Up and Down say, the numbers as the
# voice reads them, no mark named, and every menu's items.

# The words Orca has spoken since the mark, its echo of the keys left out.
spoken_words() {
    spoken | sed -n "s/.*SPEECH OUTPUT: '\(.*\)'{.*/\1/p" | wc -w
}
# espeak-ng's Russian reading of a text, as the voice module reads what it is given.
reading() { printf '%s\n' "$1" | espeak-ng -v ru -q --ipa --stdin | tr -d '\n'; }

# At the start the window's title is said once, and the focused element.
expect_spoken "1 Водород, аш"
expect_said_once "Периодическая система химических элементов"

# One element per key: Up and Down say its number, name and class, never the rest of its row.
# Each step waits for the element's class, which Orca says last.
walk_words=0 walk_keys=0
step() {
    mark
    key "$1"
    expect_spoken "$2" >/dev/null
    expect_spoken "Свойство оксида" >/dev/null
    walk_words=$((walk_words + $(spoken_words)))
    walk_keys=$((walk_keys + 1))
}
column_one=("3 Литий" "11 Натрий" "19 Калий" "37 Рубидий" "55 Цезий" "87 Франций")
for round in 1 2; do
    for name in "${column_one[@]}"; do step Down "$name"; done
    for name in "55 Цезий" "37 Рубидий" "19 Калий" "11 Натрий" "3 Литий" "1 Водород, аш"; do step Up "$name"; done
done
mark
key 2 6
expect_spoken "26 Железо, феррум"
expect_spoken "Свойство оксида"
for name in "44 Рутений" "76 Осмий" "108 Хассий" "62 Самарий" "94 Плутоний"; do step Down "$name"; done
for name in "62 Самарий" "108 Хассий" "76 Осмий" "44 Рутений" "26 Железо, феррум"; do step Up "$name"; done
for name in "44 Рутений" "76 Осмий" "108 Хассий"; do step Down "$name"; done
for name in "76 Осмий" "44 Рутений" "26 Железо, феррум"; do step Up "$name"; done
echo "words per Up or Down: $walk_words in $walk_keys keys"
if [ "$walk_keys" -ne 40 ] || [ $((walk_words)) -gt $((12 * walk_keys)) ]; then
    echo "Up and Down said $walk_words words in $walk_keys keys: more than 12 a key" >&2
    exit 1
fi
# The row's neighbours are never read with the element.
expect_unsaid "27 Кобальт"
# "Where am I" (the keypad's Enter) gives the element's period and group.
mark
key KP_Enter
expect_spoken "восьмая группа, побочная подгруппа"
expect_spoken "четвёртый период"

# Iron's sheet: its mass and density heard as the numbers they are, in the text the voice gets
# and in espeak-ng's reading of it.
mark
key Return
expect_spoken "Выбран, 26 Железо, феррум"
mark
key Tab
expect_spoken "Природные изотопы"
expect_voice "Изотоп 56, девяносто одна целая семьсот пятьдесят четыре тысячных процента"
mark
key Tab
# The list says its current line as it takes the focus: the first Down goes to the second.
expect_spoken "Латинское название, Ferrum"
mark
key Down Down
expect_spoken "Относительная атомная масса, пятьдесят пять целых восемьсот сорок пять тысячных"
mark
key Down Down Down Down
expect_spoken "Плотность, семь целых восемьсот семьдесят четыре тысячных грамма на кубический сантиметр"
expect_voice "Плотность, семь целых восемьсот семьдесят четыре тысячных грамма на кубический сантиметр"
# The reading follows the text a moment later: waited for.
density=$(reading "семь целых восемьсот семьдесят четыре тысячных")
deadline=$((SECONDS + 20))
until [[ "$(tr -d '\n' <"$voice_ipa")" == *"$density"* ]]; do
    if [ $SECONDS -ge $deadline ]; then
        echo "espeak-ng did not read iron's density as seven point eight seven four:" >&2
        tail -n 5 "$voice_ipa" >&2
        exit 1
    fi
    sleep 0.2
done
if [[ "$(tr -d '\n' <"$voice_ipa")" == *"$(reading "семь тысяч")"* ]]; then
    echo "espeak-ng read a number as seven thousand:" >&2
    exit 1
fi
echo "heard: iron's density as seven point eight seven four"

# The check list, named by its heading, says its first item as it takes the focus.
mark
key Tab
expect_spoken "Представление"
expect_spoken "Лёгкие металлы"
mark
key Down
expect_spoken "Металлы"

# The menus: the table's context menu, then the command button's, each item said as it becomes
# current, the first as the menu opens.
mark
key shift+Tab shift+Tab shift+Tab
expect_spoken "26 Железо, феррум"
mark
key Menu
expect_spoken "Печать"
mark
key Down
expect_spoken "Сохранить таблицу"
mark
key Escape
expect_spoken "26 Железо, феррум"
mark
key shift+Tab
expect_spoken "Печать и сохранение"
for item in "Печать" "Предварительный просмотр" "Сохранить таблицу" "Сохранить раздаточный материал"; do
    mark
    if [ "$item" = "Печать" ]; then key space; else key Down; fi
    expect_spoken "$item"
done
key Escape

# No mark is named in anything the voice was given of the program's texts. Orca's own Russian
# name of a check box, "кнопка-флажок", has its hyphen named: that is Orca's, and left out.
program_said() { voice_said | sed 's/кнопка дефис флажок//g'; }
for name in "двоеточие" "косая черта" "дефис" "левая круглая" "правая круглая" "тире" "верхний индекс" \
    "надстрочный" "точка с запятой" "средняя точка" "градусов си"; do
    if program_said | grep -aqiF -- "$name"; then
        echo "The voice was given a mark's name ($name):" >&2
        program_said | grep -aiF -- "$name" >&2
        exit 1
    fi
done
echo "Orca check in Russian passed"

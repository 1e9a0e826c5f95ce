#pragma once

#include "text/Language.h"

#include <string>
#include <vector>

namespace ptable {

// A list of text lines read by index from 0, like the lines of a list box.
using TextList = std::vector<std::u16string>;

// The program's built-in lists. Each is a UTF-8 text file under src/data/lists, embedded into the
// binary at build time and decoded once, on first use; the program reads no file at run time.
// legend captions in the language: line 10 * property + class, 207 lines in each (captions.txt, and
// its English twin captions.en.txt)
const TextList& CaptionList(Language language);
const TextList& CaptionList(); // in the interface language
const TextList& NameList();    // Russian names of 1..118, then their Latin names: 236 lines
const TextList& DataList();    // the sectioned data list, 4018 lines
const TextList& IsotopeList(); // pairs of isotope and abundance lines, 604 lines
// The exam's reference set (reference/ReferenceLists.h reads them).
const TextList& SolubilityList();        // 13 anions, an empty line, 22 cations with their letters
const TextList& ActivityList();          // 23 metals and hydrogen with their E°
const TextList& ElectronegativityList(); // 14 nonmetals with Pauling's values
// The English texts of the lists that write Russian ones, line for line: the solubility list's ion
// names (its empty line too) and the data list's discovery lines of 1..118 ("1766, Cavendish").
const TextList& EnglishSolubilityNames();
const TextList& EnglishDiscoveryList();
// the oxidation states of 1..118, one line each (tools/oxidation_states.py writes it): 118 lines
const TextList& OxidationList();

// Splits UTF-8 text into lines: every line ends with "\n"; text after the last "\n" is one more line.
// Every other character is kept, a CR or a byte-order mark too: the lists are written without them.
// Ill-formed UTF-8 becomes U+FFFD.
TextList DecodeLines(const unsigned char* bytes, std::size_t size);

} // namespace ptable

#pragma once

// The ids of the program's texts, grouped by the part that shows them. A new text is one more id
// here and one more row, at the same place, in every language's table (text/RussianTexts.h first).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ptable {

enum class Message : std::uint16_t {
    // The window's commands.
    ForgetChoicesCaption,
    // The tools' windows.
    PrintButton,
    SaveButton,
    CloseButton,
    NotesName,
    PrintDialogTitle,
    SaveDialogTitle,
    ResultPrintFailed,
    SaveResultTitle,
    ResultSaveFailed,
    SolubilityWindowTitle,
    SolubilityFileName,
    ActivityWindowTitle,
    ActivityFileName,
    ElectronegativityWindowTitle,
    ElectronegativityFileName,
    ReferencePrintButton,
    ReferenceSaveButton,
    ReferencePrintFailed,
    ReferenceSaveFailed,
    // The molar mass tool: the formula's mistakes, each with its place in the formula.
    FormulaEmpty,
    FormulaTooLong,
    FormulaNothingBeforeCharge,
    FormulaChargeWithoutSign,
    FormulaChargeOutOfRange,
    FormulaEndsWithoutSubstance,
    FormulaNothingBefore,
    FormulaNothingAfter,
    FormulaUnknownElement,
    FormulaUnopenedBracket,
    FormulaMismatchedBracket,
    FormulaEmptyBrackets,
    FormulaUnclosedBracket,
    FormulaBracketOpenAtSeparator,
    FormulaLowercaseSymbol,
    FormulaCyrillicLetter,
    FormulaMisplacedNumber,
    FormulaMisplacedCharge,
    FormulaUnknownSign,
    FormulaCountOutOfRange,
    FormulaTooManyAtoms,
    FormulaUnknownWeight,
    // The molar mass tool: its captions and the result's lines.
    MolarMassTitle,
    FormulaLabel,
    FormulaExample,
    RoundingTitle,
    ExactRounding,
    SchoolRounding,
    CompositionName,
    CopyResultCaption,
    ElementColumn,
    AtomCountColumn,
    AtomicWeightColumn,
    MassColumn,
    MassFractionColumn,
    MassNumberNote,
    MolarMassLine,
    ChargeLine,
    CompositionLine,
    CompositionLineWithMassNumber,
    FormulaLine,
    RoundingLine,
    MolarMassValueLine,
    // The atom's structure.
    StructureTitle,
    AllLevelsCaption,
    StructurePictureName,
    NoElementChosen,
    UnknownStructure,
    NuclearChargeLabel,
    LevelsLabel,
    ElectronFormulaLabel,
    ShortFormulaLabel,
    ValenceLabel,
    OxidationLabel,
    SpokenPlus,
    SpokenMinus,
    CountWords,
    SpokenSubshell,
    SpokenUnpaired,
    SpokenNoUnpaired,
    // The reference set: the solubility table and the two series.
    SolubleLetter,
    SlightlySolubleLetter,
    InsolubleLetter,
    NotInWaterLetter,
    NoDataLetter,
    SolubleWord,
    SlightlySolubleWord,
    InsolubleWord,
    NotInWaterWord,
    NoDataWord,
    SolubleLegend,
    SlightlySolubleLegend,
    InsolubleLegend,
    NotInWaterLegend,
    NoDataLegend,
    SolubilityCellSentence,
    SolubilityCellSpeech,
    IonName,
    ActivitySeriesTitle,
    ActivitySeriesValue,
    ActivitySeriesRule,
    ElectronegativitySeriesTitle,
    ElectronegativitySeriesValue,
    ElectronegativitySeriesRule,
    SeriesMemberSpeech,
    ActivityMemberSpeech,
    SolubilityTitle,
    ReferenceSetTitle,
    PeriodicTableTitle,
    // The short form of the table.
    SubgroupA,
    SubgroupB,
    PeriodHeading,
    RowHeading,
    HigherOxides,
    VolatileHydridesFirstLine,
    VolatileHydridesSecondLine,
    LanthanoidsFootnote,
    ActinoidsFootnote,
    Count
};

inline constexpr std::size_t MessageCount = static_cast<std::size_t>(Message::Count);

// A language's text of one message: the rows of a language's table, in the order of Message.
struct MessageText {
    Message message;
    std::u16string_view text;
};

} // namespace ptable

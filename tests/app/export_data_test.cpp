// The export tool's data for spreadsheets, read back with Qt's JSON parser and compared, field by
// field, with the element model it comes from.

#include "data/ElementFacts.h"
#include "platform/QtConversions.h"
#include "properties/FilterItems.h"
#include "properties/LegendCaption.h"
#include "support/ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ptable {
namespace {

using fixtures::Export;
using fixtures::ToolRun;

QJsonValue Number(std::optional<double> value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// What the lists write as "-", or leave empty, is unknown.
QJsonValue Text(std::u16string_view text) {
    return text.empty() || text == u"-" ? QJsonValue(QJsonValue::Null) : QJsonValue(ToQString(text));
}

// The list's 0 where it has no value.
QJsonValue UnlessZero(std::optional<double> value) {
    return value == 0.0 ? QJsonValue(QJsonValue::Null) : Number(value);
}

QJsonValue Caption(Property property, int colourClass) {
    return Text(LegendCaption(property, colourClass));
}

QJsonValue Position(int groupCode) {
    const FilterItem item = groupCode < 10    ? FilterItem::MainGroups
                            : groupCode < 20  ? FilterItem::Subgroups
                            : groupCode == 20 ? FilterItem::Lanthanoids
                                              : FilterItem::Actinoids;
    return Text(FilterCaption(item));
}

QJsonValue Discoverers(const std::u16string& line) {
    const std::size_t comma = line.find(u", ");
    return comma == std::u16string::npos ? QJsonValue(QJsonValue::Null) : Text(line.substr(comma + 2));
}

// "H-1 99.985 %; H-2 0.015 %; H-3 1e-10 % (радиоактивен)": every isotope record, its abundance read back.
void ExpectIsotopes(const QJsonValue& field, const ElementFacts& e) {
    if (e.isotopes.empty()) {
        EXPECT_TRUE(field.isNull()) << e.number;
        return;
    }
    const QStringList records = field.toString().split(QStringLiteral("; "));
    ASSERT_EQ(records.size(), static_cast<qsizetype>(e.isotopes.size())) << e.number;
    for (std::size_t k = 0; k < e.isotopes.size(); ++k) {
        const IsotopeRecord& expected = e.isotopes[k];
        const QStringList parts = records[static_cast<qsizetype>(k)].split(u' ');
        ASSERT_GE(parts.size(), 3) << records[static_cast<qsizetype>(k)].toStdString();
        EXPECT_EQ(parts[0], ToQString(e.table.symbol) + u'-' + QString::number(expected.massNumber));
        bool isNumber = false;
        EXPECT_EQ(parts[1].toDouble(&isNumber), expected.abundance) << parts[1].toStdString();
        EXPECT_TRUE(isNumber);
        EXPECT_EQ(parts.mid(2).join(u' '),
                  expected.radioactive ? QStringLiteral("% (радиоактивен)") : QStringLiteral("%"));
    }
}

QJsonValue Electrons(const ElementFacts& e, std::size_t orbital) {
    if (e.shellOccupancy.empty())
        return QJsonValue::Null;
    return orbital < e.shellOccupancy.size() ? e.shellOccupancy[orbital] - u'0' : 0;
}

// Every field, as the element model gives it.
std::vector<std::pair<QString, QJsonValue>> Expected(const ElementFacts& e) {
    const int group = e.table.groupCode;
    const auto inUnit = [&e](DensityUnit unit) {
        return e.density.unit == unit ? Number(e.density.value) : QJsonValue(QJsonValue::Null);
    };
    const std::optional<double> year =
        e.discovery.value ? std::optional<double>(*e.discovery.value) : std::nullopt;
    const std::optional<int> structure = e.crystalStructure;
    std::vector<std::pair<QString, QJsonValue>> fields = {
        {"number", e.number},
        {"symbol", Text(e.table.symbol)},
        {"name_russian", Text(e.russianName)},
        {"name_latin", Text(e.latinName)},
        {"name_english", Text(e.englishName.value_or(u""))},
        {"group", group < 10   ? QJsonValue(group)
                  : group < 20 ? QJsonValue(group - 10)
                               : QJsonValue::Null},
        {"position", Position(group)},
        {"kind", Caption(Property::Metals, static_cast<int>(e.table.category))},
        {"oxide", Caption(Property::Oxide, e.table.oxideClass)},
        {"atomic_weight", Number(e.atomicMass.value)},
        {"electron_configuration", Text(e.electronConfiguration)},
        {"electronegativity_allred_rochow", UnlessZero(e.electronegativity.value)},
        {"discovery_year", UnlessZero(year)},
        {"discoverers", Discoverers(e.discovery.text)},
        {"density (g/cm³)", inUnit(DensityUnit::GramsPerCubicCentimetre)},
        {"gas_density (g/L)", inUnit(DensityUnit::GramsPerLitre)},
        {"melting_point (°C)", Number(e.meltingPoint.value)},
        {"boiling_point (°C)", Number(e.boilingPoint.value)},
        {"ionic_radius (pm)", Number(e.ionicRadius)},
        {"atomic_radius (pm)", Number(e.atomicRadius)},
        {"ionization_energy_1 (eV)", Number(e.ionization1)},
        {"ionization_energy_2 (eV)", Number(e.ionization2)},
        {"ionization_energy_3 (eV)", Number(e.ionization3)},
        {"crust_abundance (mg/kg)", Number(e.crustAbundance)},
        // A noble gas's atoms are free already: its 0 is a value.
        {"atomization_enthalpy (kJ/mol)",
         e.table.category == Category::NobleGas ? Number(e.enthalpy) : UnlessZero(e.enthalpy)},
        {"principal_valence", Number(e.valence.value)},
        {"oxidation_states", Text(e.valence.text)},
        {"oxidation_states_characteristic", Text(StatesText(e.oxidationStates.characteristic))},
        {"oxidation_states_other", Text(StatesText(e.oxidationStates.others))},
        {"crystal_structure", structure && *structure > 0 && *structure < 10
                                  ? Caption(Property::CrystalStructure, *structure)
                                  : QJsonValue(QJsonValue::Null)},
        {"specific_heat (J/(kg·K))", Number(e.specificHeat)},
    };
    const char* orbitals[] = {"1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
                              "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"};
    for (std::size_t k = 0; k < std::size(orbitals); ++k)
        fields.emplace_back(QStringLiteral("electrons_") + QLatin1String(orbitals[k]), Electrons(e, k));
    return fields;
}

TEST(ExportData, JsonHoldsEveryFieldOfTheElementModel) {
    const ToolRun run = Export({"data", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isArray());
    const QJsonArray elements = document.array();
    ASSERT_EQ(elements.size(), ElementCount);
    for (int n = 1; n <= ElementCount; ++n) {
        const QJsonObject object = elements[n - 1].toObject();
        const std::vector<std::pair<QString, QJsonValue>> expected = Expected(FactsOf(n));
        EXPECT_EQ(QStringList(object.keys()).size(), static_cast<qsizetype>(expected.size()) + 1) << n;
        ExpectIsotopes(object[QStringLiteral("isotopes")], FactsOf(n));
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(object.contains(key)) << key.toStdString();
            EXPECT_EQ(object[key], value) << "element " << n << ", " << key.toStdString() << ": "
                                          << QJsonDocument(QJsonArray{object[key]}).toJson().toStdString();
        }
    }
}

TEST(ExportData, AFileHoldsWhatStandardOutputShows) {
    QTemporaryDir dir;
    for (const QString format : {"csv", "json"}) {
        const QString path = dir.filePath(QStringLiteral("data.") + format);
        const ToolRun written = Export({"data", "--format", format, "--output", path});
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_TRUE(written.out.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()),
                  Export({"data", "--format", format, "--output", "-"}).out);
    }
}

} // namespace
} // namespace ptable

#include "platform/SpinEdit.h"
#include "platform/accessibility/SpinEditFieldAccessible.h"
#include "platform/accessibility/qt64/AtSpiGuard.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QLineEdit>
#include <QVariantList>

#include <gtest/gtest.h>

#include <limits>

namespace ptable {
namespace {

// The calls Qt 6.4's AT-SPI adaptor takes on trust, and the ordinary ones it is left, on the
// application's root, an id no object has, and a spin edit's text field.
TEST(AtSpiGuard, RefusesWhatTheAdaptorTakesOnTrust) {
    constexpr int Huge = std::numeric_limits<int>::max();
    const QString root = QStringLiteral("/org/a11y/atspi/accessible/root");
    const QString unknown = QStringLiteral("/org/a11y/atspi/accessible/2147483647");
    SpinEdit spin;
    // Registered, Qt's cache owns it and deletes it with the field.
    const QAccessible::Id fieldId =
        QAccessible::registerAccessibleInterface(new SpinEditFieldAccessible(spin.findChild<QLineEdit*>()));
    const QString field = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(fieldId);
    struct Case {
        QString path;
        const char* interface;
        const char* member;
        QVariantList arguments;
        bool refused;
    };
    for (const Case& c : {
             Case{root, "org.a11y.atspi.Accessible", "GetChildAtIndex", {}, true},
             Case{root, "org.a11y.atspi.Accessible", "GetChildAtIndex", {0}, false},
             Case{root,
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {QStringLiteral("org.a11y.atspi.Accessible")},
                  true},
             Case{root,
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")},
                  false},
             Case{root,
                  "org.freedesktop.DBus.Properties",
                  "Get",
                  {QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")},
                  true},
             Case{unknown, "org.a11y.atspi.Table", "IsSelected", {0, 1}, true},
             Case{root, "org.a11y.atspi.Table", "GetNRows", {}, true},
             Case{unknown, "org.a11y.atspi.Text", "GetRangeExtents", {0, Huge, 0u}, true},
             Case{unknown,
                  "org.a11y.atspi.Text",
                  "GetRangeExtents",
                  {std::numeric_limits<int>::min(), -1, 0u},
                  true},
             Case{unknown, "org.a11y.atspi.Text", "GetRangeExtents", {0, 4, 0u}, false},
             Case{unknown, "org.a11y.atspi.Text", "GetRangeExtents", {0, 4}, true},
             Case{field, "org.a11y.atspi.Text", "GetRangeExtents", {0, 1, 0u}, false},
             Case{field, "org.a11y.atspi.Text", "GetRangeExtents", {-5, -1, 0u}, false},
             Case{field,
                  "org.a11y.atspi.Text",
                  "GetRangeExtents",
                  {std::numeric_limits<int>::min(), -1, 0u},
                  true},
             Case{field, "org.a11y.atspi.EditableText", "InsertText", {0, QStringLiteral("5"), 1}, false},
             Case{field, "org.a11y.atspi.EditableText", "InsertText", {Huge, QStringLiteral("5"), -1}, false},
             Case{field, "org.a11y.atspi.EditableText", "InsertText", {0, QStringLiteral("5"), Huge}, true},
             Case{field, "org.a11y.atspi.Table", "GetNRows", {}, true},
             Case{root, "org.a11y.atspi.EditableText", "InsertText", {Huge, QStringLiteral("5"), 1}, true},
             Case{unknown, "org.a11y.atspi.EditableText", "DeleteText", {0, Huge}, true},
             Case{unknown, "org.a11y.atspi.Value", "SetCurrentValue", {}, true},
         }) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral(":1.0"), c.path, QLatin1String(c.interface), QLatin1String(c.member));
        call.setArguments(c.arguments);
        EXPECT_EQ(!AtSpiRefusal(call).isEmpty(), c.refused) << c.interface << " " << c.member;
    }
}

} // namespace
} // namespace ptable

#include "platform/accessibility/qt64/AtSpiGuard.h"

#include "platform/accessibility/AccessibilityWatch.h"
#include "platform/accessibility/qt64/Qt64Faults.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>

#include <map>

namespace ptable {

namespace {

// Where Qt's bridge serves every accessible object, and the name of its connection to the bus.
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString BridgeConnection = QStringLiteral("a11y");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString TableInterface = QStringLiteral("org.a11y.atspi.Table");

// A text the program shows is far shorter: a line edit holds at most 32767 characters.
constexpr qint64 MaxTextSpan = 1 << 16;

// The arguments Qt 6.4's adaptor reads of each call it takes them from, by interface and member: a
// copy of what its code reads, which it never checks against what was sent.
const std::map<std::pair<QString, QString>, int>& ArgumentCounts() {
    static const std::map<std::pair<QString, QString>, int> counts = [] {
        std::map<std::pair<QString, QString>, int> table;
        const auto add = [&](const char* interface,
                             std::initializer_list<std::pair<const char*, int>> members) {
            for (const auto& [member, count] : members)
                table[{QLatin1String(interface), QLatin1String(member)}] = count;
        };
        add("org.freedesktop.DBus.Properties", {{"Get", 2}, {"Set", 3}, {"GetAll", 1}});
        add("org.a11y.atspi.Accessible", {{"GetChildAtIndex", 1}});
        add("org.a11y.atspi.Component",
            {{"Contains", 3}, {"GetAccessibleAtPoint", 3}, {"GetExtents", 1}, {"GetPosition", 1}});
        add("org.a11y.atspi.Action",
            {{"DoAction", 1}, {"GetName", 1}, {"GetDescription", 1}, {"GetKeyBinding", 1}});
        add("org.a11y.atspi.Text", {{"AddSelection", 2},
                                    {"GetAttributeRun", 2},
                                    {"GetAttributeValue", 2},
                                    {"GetAttributes", 1},
                                    {"GetBoundedRanges", 7},
                                    {"GetCharacterAtOffset", 1},
                                    {"GetCharacterExtents", 2},
                                    {"GetOffsetAtPoint", 3},
                                    {"GetRangeExtents", 3},
                                    {"GetSelection", 1},
                                    {"GetText", 2},
                                    {"GetTextAfterOffset", 2},
                                    {"GetTextAtOffset", 2},
                                    {"GetTextBeforeOffset", 2},
                                    {"RemoveSelection", 1},
                                    {"SetCaretOffset", 1},
                                    {"SetSelection", 3}});
        add("org.a11y.atspi.EditableText", {{"CopyText", 2},
                                            {"CutText", 2},
                                            {"DeleteText", 2},
                                            {"InsertText", 3},
                                            {"PasteText", 1},
                                            {"SetTextContents", 1}});
        add("org.a11y.atspi.Value", {{"SetCurrentValue", 3}});
        add("org.a11y.atspi.Table", {{"GetAccessibleAt", 2},
                                     {"GetIndexAt", 2},
                                     {"GetColumnAtIndex", 1},
                                     {"GetRowAtIndex", 1},
                                     {"GetColumnDescription", 1},
                                     {"GetRowDescription", 1},
                                     {"GetRowColumnExtentsAtIndex", 1},
                                     {"GetColumnExtentAt", 2},
                                     {"GetRowExtentAt", 2},
                                     {"GetColumnHeader", 1},
                                     {"GetRowHeader", 1},
                                     {"IsColumnSelected", 1},
                                     {"IsRowSelected", 1},
                                     {"IsSelected", 2},
                                     {"AddColumnSelection", 1},
                                     {"AddRowSelection", 1},
                                     {"RemoveColumnSelection", 1},
                                     {"RemoveRowSelection", 1}});
        return table;
    }();
    return counts;
}

// The object a path names: its number after the last "/"; none for the application's root.
QAccessibleInterface* ObjectOfPath(const QString& path) {
    bool isNumber = false;
    const uint id = path.section(QLatin1Char('/'), -1).toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

} // namespace

QString AtSpiRefusal(const QDBusMessage& call) {
    const QVariantList arguments = call.arguments();
    const auto count = ArgumentCounts().find({call.interface(), call.member()});
    if (count != ArgumentCounts().end() && arguments.size() < count->second)
        return QStringLiteral("too few arguments");
    // A property is read through the Properties interface, naming the object's interface.
    const QString interface =
        call.interface() == PropertiesInterface ? arguments.value(0).toString() : call.interface();
    QAccessibleInterface* object = ObjectOfPath(call.path());
    if (interface == TableInterface && (object == nullptr || object->tableInterface() == nullptr))
        return QStringLiteral("the object is no table");
    // Without an editable text the adaptor edits the object's value text itself, at any offset: an
    // insertion at 2^31 - 1 pads it with spaces to there.
    if (interface == QLatin1String("org.a11y.atspi.EditableText") &&
        (object == nullptr || object->editableTextInterface() == nullptr))
        return QStringLiteral("the object has no editable text");
    if (interface == QLatin1String("org.a11y.atspi.Text") &&
        call.member() == QLatin1String("GetRangeExtents")) {
        const qint64 start = arguments.value(0).toInt();
        qint64 end = arguments.value(1).toInt();
        if (end == -1) // the end of the text
            end = object != nullptr && object->textInterface() != nullptr
                      ? object->textInterface()->characterCount()
                      : 0;
        if (end - start > MaxTextSpan)
            return QStringLiteral("the range is longer than any text");
    }
    if (interface == QLatin1String("org.a11y.atspi.EditableText") &&
        call.member() == QLatin1String("InsertText") &&
        arguments.value(2).toInt() > arguments.value(1).toString().size())
        return QStringLiteral("the length is beyond the text");
    return {};
}

#if PTABLE_QT64_FAULTS
namespace {

class AdaptorGuard : public QDBusVirtualObject {
public:
    AdaptorGuard(QDBusVirtualObject* adaptor, QObject* parent)
        : QDBusVirtualObject(parent)
        , adaptor_(adaptor) {}

    QString introspect(const QString& path) const override {
        return adaptor_ != nullptr ? adaptor_->introspect(path) : QString();
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (adaptor_ == nullptr)
            return false;
        if (const QString refusal = AtSpiRefusal(message); !refusal.isEmpty()) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, refusal));
            return true;
        }
        return adaptor_->handleMessage(message, connection);
    }

private:
    QPointer<QDBusVirtualObject> adaptor_;
};

// Swaps the guard in for the adaptor, once the bridge has registered it.
void InstallGuard() {
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    QObject* served = bus.objectRegisteredAt(AccessiblePath);
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(served);
    if (adaptor == nullptr || dynamic_cast<AdaptorGuard*>(served) != nullptr)
        return;
    bus.unregisterObject(AccessiblePath);
    // Owned by the adaptor, so that both go together with the bridge.
    bus.registerVirtualObject(AccessiblePath, new AdaptorGuard(adaptor, adaptor), QDBusConnection::SubPath);
}

} // namespace
#endif

// The bridge switches accessibility on and then registers its adaptor: the guard follows after both.
void GuardAtSpiBridge() {
#if PTABLE_QT64_FAULTS
    static const bool watching = [] {
        WhenAccessibilityComesOn(&InstallGuard);
        return true;
    }();
    (void)watching;
#endif
}

} // namespace ptable

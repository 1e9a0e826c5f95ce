#include "app/MissingDisplay.h"

#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ptable {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler qtOutput = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray line = ToQString(Template(Message::NoDisplayWarning)).toUtf8();
        std::fprintf(stderr, "periodic-table: %s\n", line.constData());
        // Not exit(): Qt is halfway through making the application and its static objects must not
        // be torn down under it.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

void ReportMissingDisplayInsteadOfAborting() {
    qtOutput = qInstallMessageHandler(&HoldOrExit);
}

void DisplayOpened() {
    qInstallMessageHandler(qtOutput);
    for (const HeldMessage& message : heldMessages)
        qtOutput(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                 message.text);
    heldMessages.clear();
}

} // namespace ptable

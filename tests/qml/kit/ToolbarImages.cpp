/*
 * Holds the icon pairs of the tool bar and records changes of the connection pair. The constructor
 * fills in the defaults, and reset() restores the two pairs that can announce a change.
 */
#include "kit/ToolbarImages.h"

namespace kit {

namespace {

// For "menu" this gives menuU.svg, then menuF.svg.
QStringList pair(QString const& name)
{
    return {QStringLiteral("qrc:/assets/%1U.svg").arg(name), QStringLiteral("qrc:/assets/%1F.svg").arg(name)};
}

} // namespace

ToolbarImages::ToolbarImages(QObject* parent)
    : RecordingModel(parent)
    , connection(pair(QStringLiteral("toolbarSerialPort")))
    , menu(pair(QStringLiteral("menu")))
    , receiverParams(pair(QStringLiteral("receiverParams")))
    , terminal(pair(QStringLiteral("terminal")))
    , satellites(pair(QStringLiteral("satellites")))
    , logfiles(pair(QStringLiteral("logfiles")))
    , tools(pair(QStringLiteral("tools")))
{
    connect(this, &ToolbarImages::connectionChanged, this, [this] { record(QStringLiteral("connectionChanged")); });
}

void ToolbarImages::reset()
{
    QStringList const serial = pair(QStringLiteral("toolbarSerialPort"));
    QStringList const menuPair = pair(QStringLiteral("menu"));
    // Signals only a real change.
    if (connection != serial) {
        connection = serial;
        emit connectionChanged();
    }
    if (menu != menuPair) {
        menu = menuPair;
        emit menuChanged();
    }
    // Must come last: restoring the connection pair above is itself recorded.
    clearCalls();
}

} // namespace kit

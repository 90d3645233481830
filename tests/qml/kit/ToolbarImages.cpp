#include "kit/ToolbarImages.h"

namespace kit {

namespace {

QStringList pair(QString const& name)
{
    return {QStringLiteral("qrc:/assets/%1U.svg").arg(name), QStringLiteral("qrc:/assets/%1F.svg").arg(name)};
}

} // namespace

ToolbarImages::ToolbarImages(QObject* parent)
    : RecordingModel(parent)
    , connection({QString(), QString()})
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
    QStringList const none {QString(), QString()};
    QStringList const menuPair = pair(QStringLiteral("menu"));
    if (connection != none) {
        connection = none;
        emit connectionChanged();
    }
    if (menu != menuPair) {
        menu = menuPair;
        emit menuChanged();
    }
    clearCalls();
}

} // namespace kit

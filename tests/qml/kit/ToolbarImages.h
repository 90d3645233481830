#pragma once

#include "kit/RecordingModel.h"

#include <QStringList>

namespace kit {

// The icon pairs [normal, hover] of the tool-bar buttons, named like the
// program's icons (Connect shows the serial port); a test may set another
// pair. `connectionChanged()` is recorded.
class ToolbarImages : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList connection MEMBER connection NOTIFY connectionChanged)
    Q_PROPERTY(QStringList menu MEMBER menu NOTIFY menuChanged)
    Q_PROPERTY(QStringList receiverParams MEMBER receiverParams CONSTANT)
    Q_PROPERTY(QStringList terminal MEMBER terminal CONSTANT)
    Q_PROPERTY(QStringList satellites MEMBER satellites CONSTANT)
    Q_PROPERTY(QStringList logfiles MEMBER logfiles CONSTANT)
    Q_PROPERTY(QStringList tools MEMBER tools CONSTANT)

public:
    explicit ToolbarImages(QObject* parent = nullptr);

    QStringList connection;
    QStringList menu;
    QStringList receiverParams;
    QStringList terminal;
    QStringList satellites;
    QStringList logfiles;
    QStringList tools;

    // The program's pairs again, nothing recorded.
    void reset();

signals:
    void connectionChanged();
    void menuChanged();
};

} // namespace kit

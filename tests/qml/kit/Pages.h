/*
 * Holds plain int properties for QML to read and write, with no logic of its own.
 */
#pragma once

#include <QObject>

namespace kit {

// The tab shown last on each portrait swipe page.
class Pages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int menu MEMBER menu NOTIFY menuChanged)
    Q_PROPERTY(int receiverParams MEMBER receiverParams NOTIFY receiverParamsChanged)
    Q_PROPERTY(int logfiles MEMBER logfiles NOTIFY logfilesChanged)
    Q_PROPERTY(int tools MEMBER tools NOTIFY toolsChanged)
    Q_PROPERTY(int satellites MEMBER satellites NOTIFY satellitesChanged)

public:
    using QObject::QObject;

    int menu = 0;
    int receiverParams = 0;
    int logfiles = 0;
    int tools = 0;
    int satellites = 0;

signals:
    // Qt emits these for MEMBER properties when a write through the property changes the value;
    // assigning the field in C++ emits nothing.
    void menuChanged();
    void receiverParamsChanged();
    void logfilesChanged();
    void toolsChanged();
    void satellitesChanged();
};

} // namespace kit

#pragma once

#include "Communication.h"
#include "Model.h"
#include "communication/Model.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "settings/Model.h"
#include "settings/model/satellites/Systems.h"
#include "support/ScriptedPeer.h"

#include <QPointer>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace kit::peer {

// What a device's own kind adds to one set of models (its protocol, its
// models, its far ends); destroyed before the models and settings it uses.
struct Parts
{
    virtual ~Parts() = default;
};

// One set of models and the device they talk to. Members are declared in
// the order they depend on each other, so that they go in the reverse one.
struct Instance
{
    QTemporaryDir dir;
    QTemporaryDir downloads;
    // The device's end on 127.0.0.1.
    support::ScriptedPeer far;
    receiver::Signals hub;
    // Every link but the program's: plain settings; the program's link: the
    // settings model with its own collection.
    std::unique_ptr<settings::Collection> settings;
    std::unique_ptr<settings::Model> settingsModel;
    std::unique_ptr<communication::Model> models;
    // The program's connection and device search (the search link).
    std::unique_ptr<Communication> connection;
    // The program's main model with its own connection (the program link).
    std::unique_ptr<::Model> main;
    std::unique_ptr<settings::model::satellites::Systems> systems;
    std::unique_ptr<Parts> parts;
    // The socket link: the models' end of the line to `far`.
    QPointer<QTcpSocket> socket;
    // How the models reach the device (Device::link).
    QString link;
    QStringList sent;
    // The event each of `sent` went out in (EventCount).
    QList<int> sentIn;
    QStringList errors;
    qsizetype mark = 0;
    bool connected = false;

    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.ini")); }
    settings::ICollection& collection() { return settingsModel ? settingsModel->collection() : *settings; }
    QByteArray received() const
    {
        QByteArray const& all = far.received();
        return mark <= all.size() ? all.mid(mark) : all;
    }
};

} // namespace kit::peer

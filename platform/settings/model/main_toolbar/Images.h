#pragma once

#include "settings/IMainToolbar.h"
#include "settings/connection/ISource.h"
#include "utils/model/images/ClickableImage.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace settings::model::main_toolbar {

// The icons of the tool-bar buttons, each a pair [normal, hover]. The
// Connect button shows the kind of the connection opened last.
class Images : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList connection READ connection NOTIFY connectionChanged)
    Q_PROPERTY(QStringList menu READ menu CONSTANT)
    Q_PROPERTY(QStringList receiverParams READ receiverParams CONSTANT)
    Q_PROPERTY(QStringList terminal READ terminal CONSTANT)
    Q_PROPERTY(QStringList satellites READ satellites CONSTANT)
    Q_PROPERTY(QStringList logfiles READ logfiles CONSTANT)
    Q_PROPERTY(QStringList tools READ tools CONSTANT)

public:
    explicit Images(connection::ISource& source);

    QStringList connection() const;
    QStringList menu() const;
    QStringList receiverParams() const;
    QStringList terminal() const;
    QStringList satellites() const;
    QStringList logfiles() const;
    QStringList tools() const;

signals:
    // The kind of the last connection may have changed.
    void connectionChanged();

private:
    QStringList page(IMainToolbar::LastActivePage page) const;

    connection::ISource& source_;
    QHash<int, utils::model::images::ClickableImage> const pages_;
    QHash<int, utils::model::images::ClickableImage> const connections_;
};

} // namespace settings::model::main_toolbar

#pragma once

#include "settings/terminal/recent/ICommands.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace settings::model::terminal::recent {

// One recent command list, the newest first, as a choice: choosing an entry
// records it again, so it moves to the front and the choice returns to 0.
class Commands : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit Commands(settings::terminal::recent::ICommands& settings);

    QString const& name() const;
    QStringList const& values() const;
    qsizetype index() const;
    void setIndex(qsizetype index);

    // The command at index; empty when index lies outside the list.
    Q_INVOKABLE QString selected() const;
    // The same; a choice page calls it with the row just chosen, which the
    // index already holds.
    Q_INVOKABLE QString selected(qsizetype row) const;
    // Browsing from the command field's text: previous() gives the older
    // command, next() the newer one, each stopping at the end of the list.
    // From a text not in the list previous() gives the newest command and
    // next() the text itself.
    Q_INVOKABLE QString next(QString const& text) const;
    Q_INVOKABLE QString previous(QString const& text) const;

signals:
    void update();
    // Records a command sent.
    void add(QString const& command);
    void indexChanged();
    void nameChanged();
    void valuesChanged();

private:
    void onAdd(QString const& command);

    settings::terminal::recent::ICommands& settings_;
    QString name_;
    QStringList commands_;
    qsizetype index_ = 0;
};

} // namespace settings::model::terminal::recent

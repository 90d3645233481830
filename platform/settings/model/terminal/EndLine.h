#pragma once

#include "settings/terminal/IEndLineSign.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace settings::model::terminal {

// The line end appended to terminal commands, as a choice among the line-end
// names, and the user's own line end for the name "Custom".
class EndLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values CONSTANT)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY signChanged)
    Q_PROPERTY(QString customSign READ customSign WRITE setCustomSign NOTIFY customSignChanged)
    Q_PROPERTY(bool isCustomSign READ isCustomSign NOTIFY isCustomSignChanged)

public:
    explicit EndLine(settings::terminal::IEndLineSign& settings);

    QString name() const;
    QStringList const& values() const;
    qsizetype index() const;
    void setIndex(qsizetype index);
    QString const& sign() const;
    QString const& customSign() const;
    void setCustomSign(QString const& sign);
    bool isCustomSign() const;

    // The command followed by CR LF when forceCRLF is set, otherwise by the
    // chosen line end.
    Q_INVOKABLE QString fullString(QString const& command, bool forceCRLF) const;

signals:
    void nameChanged();
    void signChanged();
    void customSignChanged();
    void indexChanged();
    void isCustomSignChanged();
    // The line end is read again from the settings.
    void update();

private:
    void onIndexChanged();
    void onUpdate();

    settings::terminal::IEndLineSign& settings_;
    QString sign_;
    QString customSign_;
    QStringList const signs_;
    qsizetype index_;
};

} // namespace settings::model::terminal

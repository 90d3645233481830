#pragma once

#include "kit/RecordingModel.h"

#include <QStringList>
#include <QVariant>

namespace kit {

// A choice model: `values`, the read-write `index` (-1 for none), `name`,
// optional `aliases` (null unless set) and the operation `selected(index)`.
// With `accept` false a write of `index` is recorded but the choice stays,
// as with a device that has not confirmed it yet.
class RecordingChoice : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QVariant aliases READ aliases WRITE setAliases NOTIFY aliasesChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool accept MEMBER accept_)

public:
    explicit RecordingChoice(QObject* parent = nullptr);

    QString name() const;
    void setName(QString const& name);
    QStringList values() const;
    void setValues(QStringList const& values);
    QVariant aliases() const;
    void setAliases(QVariant const& aliases);
    int index() const;
    void setIndex(int index);

    Q_INVOKABLE void selected(int index);

signals:
    void nameChanged();
    void valuesChanged();
    void aliasesChanged();
    void indexChanged();

private:
    QString name_;
    QStringList values_;
    QVariant aliases_;
    int index_ = -1;
    bool accept_ = true;
};

} // namespace kit

#pragma once

#include "receiver/data/control/IEnum.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace receiver::data::control {

// A fixed list of (device key, display text) choices with a title and the
// position of the current choice, -1 while none matches.
class Enum : public IEnum
{
public:
    using Text = std::function<QString()>;
    using Values = QList<std::pair<QByteArray, Text>>;

    explicit Enum(Values values);

    QString name() const override;
    qint64 index() const override;
    QStringList aliases() const override;

    // The key at position i; an empty key and a debug line outside the list.
    QByteArray value(qint64 i) const;
    qint64 size() const;
    // Takes the title; finds the trimmed text among the keys (Latin-1,
    // case-sensitive); -1 and a debug line when none matches.
    void set(QString&& name, QString const& text);
    // The same with a title looked up at every read, in the language of the
    // moment.
    void set(QString (*title)(), QString const& text);

private:
    QString (*m_title)() = nullptr;
    QString m_name;
    qint64 m_index = -1;
    Values const m_values;
};

} // namespace receiver::data::control

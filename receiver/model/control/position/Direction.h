/*
 * Keeps a hemisphere index beside the coordinate object it belongs to. setIndex() writes to that
 * object and the update signal reads from it, so update() is to be emitted when the coordinate has
 * changed by other means. The texts are made anew on each call, which is why a language change
 * only needs the change signals.
 */
#pragma once

#include "receiver/data/control/position/IGeo.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace receiver::model::control::position {

// The hemisphere choice of one coordinate: index 0 north or east, 1 south or
// west.
class Direction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QStringList aliases READ aliases NOTIFY aliasesChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    // The flag picks the texts, north and south when true, east and west when false, and stays
    // fixed. The coordinate object has to outlive its use here.
    Direction(bool latitude, receiver::data::control::position::IGeo& geo)
        : m_latitude(latitude)
        , m_geo(geo)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Direction::nameChanged);
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Direction::valuesChanged);
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Direction::aliasesChanged);
        connect(this, &Direction::update, this, &Direction::onUpdate);
    }

    QString name() const;
    QStringList values() const;
    QStringList aliases() const;
    int index() const;
    void setIndex(int index);

signals:
    void update();
    void nameChanged();
    void valuesChanged();
    void aliasesChanged();
    void indexChanged();
    void directionChanged();

private:
    void onUpdate();

    bool const m_latitude;
    receiver::data::control::position::IGeo& m_geo;
    // Stays 0, north or east, until the first update() or accepted setIndex(), whatever the
    // coordinate holds.
    int m_index = 0;
};

} // namespace receiver::model::control::position

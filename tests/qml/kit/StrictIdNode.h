#pragma once

#include <QObject>

namespace kit {

// A stand-in node with a member named `id`, a name that QML cannot declare:
// the builder sets it from C++.
class StrictIdNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* id MEMBER id NOTIFY idChanged)

public:
    using QObject::QObject;
    QObject* id = nullptr;

signals:
    void idChanged();
};

} // namespace kit

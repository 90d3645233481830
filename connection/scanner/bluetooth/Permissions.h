#pragma once

#include <QObject>

namespace connection::scanner::bluetooth {

// Asks the platform for the right to use Bluetooth. Linux has no such
// question: the right counts as granted, so finished() follows check() at once.
class Permissions : public QObject
{
    Q_OBJECT

public:
    Permissions();

signals:
    void check();
    void finished();
};

} // namespace connection::scanner::bluetooth

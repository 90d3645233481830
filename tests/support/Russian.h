#pragma once

#include <QTranslator>

namespace support {

// The program's Russian catalogue, switched on and off as the language
// setting does: once on, every text read again reads in Russian.
class Russian
{
public:
    Russian();

    Russian(Russian const&) = delete;
    Russian& operator=(Russian const&) = delete;

    // Russian when `on`, else English; false when the switch failed.
    bool set(bool on);

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace support
